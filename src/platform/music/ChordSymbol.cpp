/*
 * Turns a chord name into a root, a bass and a list of semitone steps. ParseChord lets
 * ParsePitchClass take the root off the front, cuts a "/X" bass off the back, and looks up what is
 * left in a fixed table. `used` links the two: it says how many characters the note name took, so
 * the caller can judge the remainder.
 */
#include "platform/music/ChordSymbol.h"

#include <array>
#include <utility>

namespace engine::music {

int ParsePitchClass(const std::string& name, std::size_t& used) {
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    used = 0;
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
    int pc = kLetters[static_cast<std::size_t>(name[0] - 'A')];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Adding 12 keeps the remainder from going negative: Cb is 0 - 1 and becomes 11, while B# is
    // 12 and becomes 0.
    return (pc + 12) % 12;
}

std::optional<Chord> ParseChord(const std::string& name) {
    // The qualities a gentle arrangement needs; longest names first so "maj7" wins over "m".
    static const std::array<std::pair<const char*, std::vector<int>>, 16> kQualities{{
        {"maj9", {0, 4, 7, 11, 14}},
        {"maj7", {0, 4, 7, 11}},
        {"7sus4", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"m7b5", {0, 3, 6, 10}},
        {"dim", {0, 3, 6}},
        {"m9", {0, 3, 7, 10, 14}},
        {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},
        {"m", {0, 3, 7}},
        {"9", {0, 4, 7, 10, 14}},
        {"7", {0, 4, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"", {0, 4, 7}},
    }};
    std::size_t used = 0;
    const int root = ParsePitchClass(name, used);
    if (root < 0) return std::nullopt;
    std::string rest = name.substr(used);
    Chord chord;
    chord.root = chord.bass = root;
    if (const std::size_t slash = rest.find('/'); slash != std::string::npos) {
        const std::string bass = rest.substr(slash + 1);
        std::size_t bassUsed = 0;
        chord.bass = ParsePitchClass(bass, bassUsed);
        // The bass has to be a bare note name, so "C/", "C/G7" and "C6/9" are refused.
        if (chord.bass < 0 || bassUsed != bass.size()) return std::nullopt;
        rest = rest.substr(0, slash);
    }
    // The remainder must equal a table name in full: "Am7/G" arrives here as "m7", while the "maj"
    // of "Cmaj" matches nothing and the chord is refused.
    for (const auto& [quality, intervals] : kQualities) {
        if (rest == quality) {
            chord.intervals = intervals;
            return chord;
        }
    }
    return std::nullopt;
}

}  // namespace engine::music
