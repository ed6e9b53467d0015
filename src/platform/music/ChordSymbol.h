#pragma once
// Chord names as musicians write them ("Fmaj7", "Dm9", "C7sus4", "Am7/G"), turned into notes.

#include <optional>
#include <string>
#include <vector>

namespace engine::music {

/// A chord: its bass and its tones as pitch classes above the root.
struct Chord {
    int root = 0;                ///< pitch class, 0 = C
    int bass = 0;                ///< pitch class of the lowest note (the root unless "/X")
    std::vector<int> intervals;  ///< semitones above the root, ascending, starting with 0
};

/// Reads a chord name; nothing when it is not one this game knows.
std::optional<Chord> ParseChord(const std::string& name);

/// Reads a note name's pitch class ("C", "F#", "Bb"); -1 when it is not one.
int ParsePitchClass(const std::string& name, std::size_t& used);

}  // namespace engine::music
