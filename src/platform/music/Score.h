#pragma once
// A piece of music as notes on a beat grid: what the score file says, with its chords and
// patterns already spelled out into single notes. The synthesiser plays it; one pass through
// the notes is one loop of the piece.
//
//   engine::music::ScoreResult read = engine::music::LoadScore("assets/music/household.json");
//   if (!read.ok) engine::log::Warning(read.error);
//   double seconds = read.score.LengthSeconds();

#include <string>
#include <vector>

namespace engine::music {

/// The instrument a part is played on.
enum class VoiceKind { EPiano, Pad, Bass, Pluck, Bell, Shaker, Kick };

/// One instrument of the arrangement and its place in the mix.
struct ScorePart {
    std::string name;
    VoiceKind voice = VoiceKind::EPiano;
    float gain = 0.5f;    ///< 0..1, before the master level
    float pan = 0.f;      ///< -1 left .. 1 right
    float reverb = 0.3f;  ///< 0..1, how much goes to the room
};

/// One note: when it starts and how long it is held, in beats from the start of the piece.
struct ScoreNote {
    double beat = 0.0;
    double beats = 1.0;
    int part = 0;           ///< index into Score::parts
    int pitch = 60;         ///< MIDI note number (percussion ignores it)
    float velocity = 0.8f;  ///< 0..1
};

/// A whole piece.
struct Score {
    std::string title;
    double tempo = 84.0;  ///< beats per minute
    int beatsPerBar = 4;
    int bars = 0;
    std::vector<ScorePart> parts;
    std::vector<ScoreNote> notes;  ///< sorted by beat

    double LengthBeats() const { return static_cast<double>(bars) * beatsPerBar; }
    double LengthSeconds() const { return tempo > 0.0 ? LengthBeats() * 60.0 / tempo : 0.0; }
};

/// What reading a score gave: the score, or why not.
struct [[nodiscard]] ScoreResult {
    bool ok = false;
    Score score;
    std::string error;  ///< names the file, the place in it and what was expected
};

/// Reads a score from its JSON text; `source` names it in the error.
ScoreResult ReadScore(const std::string& text, const std::string& source);
/// Reads a score file.
ScoreResult LoadScore(const std::string& path);

}  // namespace engine::music
