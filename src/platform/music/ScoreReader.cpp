// Reads the score file: a JSON object with the tempo, the parts (instruments), named rhythm
// patterns over the chords, and sections (chords per bar, which pattern each part plays, and
// written melody lines), played in the order of "form". Every fault names where it is.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "platform/file/JsonText.h"
#include "platform/file/RegularFile.h"
#include "platform/file/TextSplit.h"
#include "platform/music/ChordSymbol.h"
#include "platform/music/Score.h"

namespace engine::music {
namespace {

using Json = nlohmann::json;

// The limit is handed to the file read in LoadScore; text given straight to ReadScore is not
// measured against it.
constexpr std::size_t kMaxScoreBytes = 256u * 1024u;
// Slack for beat sums in floating point: it picks the chord under a step, tells the first note of
// a melody bar and checks that a bar adds up.
constexpr double kEpsilon = 1e-6;

// A fault as two halves of the message: `where` is a path into the JSON such as
// "parts.lead.voice", empty for the root itself, and `what` is the complaint.
struct Fault {
    std::string where, what;
};

// What the note writers need to know of a part. `octave` and `percussion` matter to patterns
// alone: a melody line spells out its own octaves and takes note names for any part.
struct PartInfo {
    int index = 0;
    int octave = 4;
    bool percussion = false;
};

// A separator at the very end adds an empty last piece, so "Am|F|" ends in an empty bar. The
// callers then report that bar, or a wrong bar count, instead of letting a stray | pass unnoticed.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces = SplitPieces(text, separator);
    if (!text.empty() && text.back() == separator) pieces.emplace_back();
    return pieces;
}

// Takes a bar counted from 0 and names it counted from 1, as a person reading the score file
// would.
std::string BarName(std::size_t bar) {
    return ", bar " + std::to_string(bar + 1);
}

// A number of beats such as "2", "0.5" or "1.5" (read by hand: the same on every build and in
// every locale).
bool ParseBeats(const std::string& text, double& beats) {
    double whole = 0.0, scale = 1.0;
    bool digits = false, point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                scale /= 10.0;
                // For "1.5" `whole` is 1 when the point comes; the 5 is then worth 5 * 0.1, giving
                // 1.5.
                whole += (c - '0') * scale;
            } else {
                whole = whole * 10.0 + (c - '0');
            }
        } else {
            return false;
        }
        // Tested after each digit, so a long run of digits stops here before the sum can grow out
        // of hand. 64 itself passes, 64.5 does not.
        if (whole > 64.0) return false;
    }
    beats = whole;
    return digits && beats > 0.0;
}

// The map is built on the first call and lives as long as the program, so iterators from separate
// calls belong to the same map and can be compared. A voice added here must also be added to the
// list in the error text of ReadParts, which is written out by hand.
const std::map<std::string, VoiceKind>& Voices() {
    static const std::map<std::string, VoiceKind> kVoices{
        {"epiano", VoiceKind::EPiano}, {"pad", VoiceKind::Pad},   {"bass", VoiceKind::Bass},
        {"pluck", VoiceKind::Pluck},   {"bell", VoiceKind::Bell}, {"shaker", VoiceKind::Shaker},
        {"kick", VoiceKind::Kick}};
    return kVoices;
}

// Fills the caller's score in one pass. `score_.bars` doubles as the write position: it counts the
// bars laid down so far, and each section's notes are placed from there. Parts, patterns and bars
// pile up in the members, so a Reader serves one score and one call of Read.
class Reader {
public:
    explicit Reader(Score& score) : score_(score) {}

    // The order matters: the beats per bar and the parts must be known before any section is read,
    // and the patterns before a section can play them. Sorting and joining pad tones come last,
    // because until then notes are extended by their index in the list.
    void Read(const Json& root) {
        if (!Require(root.is_object(), "", "a JSON object")) return;
        score_.title = OptionalString(root, "title", "title");
        score_.tempo = Number(root, "tempo", "tempo", 30.0, 240.0);
        const double beatsPerBar = Number(root, "beatsPerBar", "beatsPerBar", 2, 12);
        score_.beatsPerBar = static_cast<int>(beatsPerBar);
        // A value such as 3.5 is cut to 3 by the cast and no longer matches, so it is refused.
        // After a fault in Number the low bound 2 comes back, which passes here; the fault itself
        // is already kept.
        if (!Require(score_.beatsPerBar == beatsPerBar, "beatsPerBar", "a whole number")) return;
        ReadParts(Member(root, "parts", "parts", Json::value_t::object));
        // Also catches faults in the title, tempo and beats per bar, which are recorded without
        // stopping at their own line.
        if (fault_) return;
        if (root.contains("patterns")) {
            const Json& patterns = Member(root, "patterns", "patterns", Json::value_t::object);
            for (const auto& [name, text] : patterns.items()) {
                if (!Require(text.is_string(), "patterns." + name, "a string of steps")) return;
                // Kept as raw text: the steps are split when a section plays the pattern, so a
                // pattern that no section in the form plays is not checked beyond being a string.
                patterns_[name] = text.get<std::string>();
            }
        }
        const Json& sections = Member(root, "sections", "sections", Json::value_t::object);
        const Json& form = Member(root, "form", "form", Json::value_t::array);
        if (!Require(!form.empty(), "form", "at least one section name")) return;
        for (std::size_t i = 0; i < form.size(); ++i) {
            const std::string where = "form[" + std::to_string(i) + "]";
            if (!Require(form[i].is_string(), where, "a section name")) return;
            const std::string name = form[i].get<std::string>();
            // This check must come before `sections[name]`: on a const JSON object, looking up a
            // missing key with [] is undefined.
            if (!Require(sections.contains(name), where,
                         "one of the sections (there is no section \"" + name + "\")"))
                return;
            // A section named twice in the form is read twice, and its notes are written out again
            // at the later bars. A section that the form leaves out is not read at all, so faults
            // inside it go unreported.
            ReadSection(sections[name], "sections." + name);
            if (fault_) return;
        }
        // Notes arrive section by section and part by part, so they are not yet in time order. The
        // stable sort keeps notes on the same beat in the order they were written, which keeps the
        // result the same everywhere.
        std::stable_sort(score_.notes.begin(), score_.notes.end(),
                         [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
        HoldPadTones();
    }

private:
    // The reader reports by return value (the browser build catches no exceptions): the first
    // fault is kept, and every step below it returns at once.
    bool Fail(const std::string& where, const std::string& what) {
        if (!fault_) fault_ = Fault{where, what};
        return false;
    }
    bool Require(bool ok, const std::string& where, const std::string& expected) {
        return ok || Fail(where, "expected " + expected);
    }
    // Fetches an object or array member, the two types it is written for. On a fault it gives an
    // empty value of the wanted type, so a caller's loop over it simply does nothing.
    const Json& Member(const Json& object, const char* key, const std::string& where,
                       Json::value_t type) {
        // Static because the function returns a reference: an empty value local to the call would
        // be gone before the caller could look at it.
        static const Json kEmptyObject = Json::object(), kEmptyArray = Json::array();
        const Json& empty = type == Json::value_t::object ? kEmptyObject : kEmptyArray;
        if (!Require(object.contains(key), where, "this member; it is missing")) return empty;
        const Json& value = object[key];
        const char* kinds = type == Json::value_t::object ? "an object" : "an array";
        if (!Require(value.type() == type, where, kinds)) return empty;
        return value;
    }
    // On a fault the low bound is returned, so callers can carry on with a number in range until
    // they next look at `fault_`. Both bounds are allowed values.
    double Number(const Json& object, const char* key, const std::string& where, double low,
                  double high) {
        if (!Require(object.contains(key), where, "a number; it is missing")) return low;
        const Json& value = object[key];
        if (!Require(value.is_number(), where, "a number")) return low;
        const double v = value.get<double>();
        const std::string range = "a number from " + ShortNumber(low) + " to " + ShortNumber(high);
        if (!Require(v >= low && v <= high, where, range)) return low;
        return v;
    }
    // Here `where` names the enclosing object and the key is added to it, while Number expects the
    // complete place. The fallback is not checked against the range.
    double OptionalNumber(const Json& object, const char* key, const std::string& where, double low,
                          double high, double fallback) {
        return object.contains(key) ? Number(object, key, where + "." + key, low, high) : fallback;
    }
    std::string OptionalString(const Json& object, const char* key, const std::string& where) {
        if (!object.contains(key)) return {};
        if (!Require(object[key].is_string(), where, "a string")) return {};
        return object[key].get<std::string>();
    }

    void ReadParts(const Json& parts) {
        if (!Require(!parts.empty(), "parts", "at least one part")) return;
        // The JSON library walks an object in key order by default, so parts are numbered by the
        // order of their names, not by their place in the file.
        for (const auto& [name, desc] : parts.items()) {
            const std::string where = "parts." + name;
            if (!Require(desc.is_object(), where, "an object")) return;
            if (!Require(desc.contains("voice") && desc["voice"].is_string(), where + ".voice",
                         "a voice name"))
                return;
            const auto voice = Voices().find(desc["voice"].get<std::string>());
            if (!Require(voice != Voices().end(), where + ".voice",
                         "one of epiano, pad, bass, pluck, bell, shaker, kick"))
                return;
            ScorePart part;
            part.name = name;
            part.voice = voice->second;
            // A bad gain, pan, reverb or octave does not end the loop here: the part is stored
            // with the low bound, and Read stops on the kept fault after this method returns.
            part.gain = static_cast<float>(OptionalNumber(desc, "gain", where, 0.0, 1.0, 0.5));
            part.pan = static_cast<float>(OptionalNumber(desc, "pan", where, -1.0, 1.0, 0.0));
            part.reverb = static_cast<float>(OptionalNumber(desc, "reverb", where, 0.0, 1.0, 0.3));
            PartInfo info;
            // Taken before the part is pushed, so it is the position the part is about to get;
            // ScoreNote::part refers to it.
            info.index = static_cast<int>(score_.parts.size());
            info.octave = static_cast<int>(OptionalNumber(desc, "octave", where, 1, 7, 4));
            info.percussion = part.voice == VoiceKind::Shaker || part.voice == VoiceKind::Kick;
            parts_[name] = info;
            score_.parts.push_back(part);
        }
    }

    // A null result means the fault is already recorded and the caller just returns. The pointer
    // stays good because it points into a std::map that no longer changes once the parts are read.
    const PartInfo* PartNamed(const std::string& name, const std::string& where) {
        const auto it = parts_.find(name);
        if (!Require(it != parts_.end(), where,
                     "a part of \"parts\" (there is no part \"" + name + "\")"))
            return nullptr;
        return &it->second;
    }

    // The chords are read first because both other members lean on them: patterns take their
    // pitches from them, and a melody line must have as many bars.
    void ReadSection(const Json& section, const std::string& where) {
        if (!Require(section.is_object(), where, "an object")) return;
        if (!Require(section.contains("chords") && section["chords"].is_string(), where + ".chords",
                     "a string of chords, bars parted by |"))
            return;
        std::vector<std::vector<Chord>> bars;
        const std::vector<std::string> chordBars = Split(section["chords"].get<std::string>(), '|');
        for (std::size_t b = 0; b < chordBars.size(); ++b) {
            std::vector<Chord> chords;
            for (const std::string& name : Words(chordBars[b])) {
                const auto chord = ParseChord(name);
                // Casting to void lets a method without a result report the fault and leave in one
                // statement.
                if (!chord)
                    return (void)Fail(where + ".chords" + BarName(b),
                                      "\"" + name + "\" is not a chord");
                chords.push_back(*chord);
            }
            if (chords.empty())
                return (void)Fail(where + ".chords" + BarName(b), "expected at least one chord");
            bars.push_back(std::move(chords));
        }
        if (section.contains("play")) {
            const Json& play = Member(section, "play", where + ".play", Json::value_t::object);
            for (const auto& [partName, pattern] : play.items()) {
                const std::string at = where + ".play." + partName;
                const PartInfo* part = PartNamed(partName, at);
                if (!part) return;
                if (!Require(pattern.is_string(), at, "a pattern name")) return;
                const auto it = patterns_.find(pattern.get<std::string>());
                if (!Require(it != patterns_.end(), at,
                             "a pattern of \"patterns\" (there is no pattern \"" +
                                 pattern.get<std::string>() + "\")"))
                    return;
                // Faults are placed under the pattern's own name rather than the section's,
                // because that is where the text to correct stands.
                PlayPattern(*part, it->second, bars, "patterns." + it->first);
                if (fault_) return;
            }
        }
        if (section.contains("lines")) {
            const Json& lines = Member(section, "lines", where + ".lines", Json::value_t::object);
            for (const auto& [partName, line] : lines.items()) {
                const std::string at = where + ".lines." + partName;
                const PartInfo* part = PartNamed(partName, at);
                if (!part) return;
                if (!Require(line.is_string(), at, "a string of notes, bars parted by |")) return;
                PlayLine(*part, line.get<std::string>(), bars.size(), at);
                if (fault_) return;
            }
        }
        // Moved on last: BarStart counts from the old value while this section's notes are being
        // placed. Advancing it sooner would shift them all later by the section's length.
        score_.bars += static_cast<int>(bars.size());
    }

    // Takes a bar within the current section, counted from 0. With 8 bars already laid down and 4
    // beats to the bar, bar 1 starts at (8 + 1) * 4 = beat 36.
    double BarStart(std::size_t bar) const {
        return static_cast<double>(score_.bars + static_cast<int>(bar)) * score_.beatsPerBar;
    }

    // The one place where notes enter the score. A pitch out of range adds nothing and records a
    // fault, so callers must look at `fault_` before relying on the new note being there.
    void AddNote(const PartInfo& part, double beat, double beats, int pitch, float velocity,
                 const std::string& where) {
        // With C4 as 60, C0 is 12 and G8 is 12 * 9 + 7 = 115.
        if (pitch < 12 || pitch > 115)
            return (void)Fail(where,
                              "expected a note from C0 to G8, not MIDI " + std::to_string(pitch));
        score_.notes.push_back({beat, beats, part.index, pitch, velocity});
    }

    // A pattern bar: steps of equal length over the bar's chords. "-" rests, "." holds what
    // sounds, "C" is the whole chord, "R" the bass, "1".."9" a chord tone counted up from the
    // root; "'" and "," after a step raise or lower it an octave. Percussion: "x" and "o".
    void PlayPattern(const PartInfo& part, const std::string& text,
                     const std::vector<std::vector<Chord>>& bars, const std::string& where) {
        const std::vector<std::string> patternBars = Split(text, '|');
        std::vector<std::vector<std::string>> steps;
        for (std::size_t b = 0; b < patternBars.size(); ++b) {
            steps.push_back(Words(patternBars[b]));
            // Every pattern bar is checked before any note is written. The step length below
            // divides by the number of steps, so an empty bar must not get that far.
            if (steps.back().empty())
                return (void)Fail(where + BarName(b), "expected at least one step");
        }
        const double barBeats = score_.beatsPerBar;
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            // The pattern repeats to fill the section: two pattern bars over four chord bars play
            // as 1, 2, 1, 2. Each section starts again from the first pattern bar.
            const std::vector<std::string>& bs = steps[bar % steps.size()];
            // Each pattern bar may have its own number of steps: in a bar of 4 beats, 8 steps last
            // 0.5 beats each and 3 steps last 4/3.
            const double step = barBeats / static_cast<double>(bs.size());
            // An index rather than a pointer, since the vector may move as it grows. It starts at
            // the end of the list in every bar, so a "." that opens a bar holds nothing over the
            // bar line.
            std::size_t from = score_.notes.size();  // the notes sounding now (held by ".")
            for (std::size_t s = 0; s < bs.size(); ++s) {
                if (fault_) return;  // a note out of range
                const std::string& token = bs[s];
                const std::string at = where + BarName(bar % steps.size()) + ", step " +
                                       std::to_string(s + 1) + " \"" + token + "\"";
                if (token == ".") {
                    // A whole chord grows together, as all notes from `from` on were struck by the
                    // same step. They keep their pitches even when the bar has moved on to its
                    // next chord.
                    for (std::size_t n = from; n < score_.notes.size(); ++n)
                        score_.notes[n].beats += step;
                    continue;
                }
                // Set before the rest is handled, so after "-" there is nothing sounding and a
                // following "." just lengthens the silence.
                from = score_.notes.size();
                if (token == "-") continue;
                const double beat = BarStart(bar) + static_cast<double>(s) * step;
                const std::vector<Chord>& chords = bars[bar];
                // The bar is shared equally among its chords. With 4 beats, 2 chords and 8 steps,
                // step index 4 falls on beat 2, and 2 / 2 = 1 picks the second chord. The epsilon
                // keeps a quotient such as 0.9999999 from falling back to the chord before; the
                // min keeps the index inside the list.
                const auto ci = std::min(
                    chords.size() - 1,
                    static_cast<std::size_t>(
                        static_cast<double>(s) * step / (barBeats / chords.size()) + kEpsilon));
                const Chord& chord = chords[ci];
                const float accent = s == 0 ? 0.85f : 0.7f;
                if (part.percussion) {
                    if (token != "x" && token != "o")
                        return (void)Fail(at, "expected x, o, - or .");
                    // Pitch 60 is a filler that passes the range check in AddNote. An "o" has the
                    // same soft level on every step, while "x" follows the accent.
                    AddNote(part, beat, step, 60, token == "x" ? accent : 0.45f, at);
                    continue;
                }
                int shift = 0;
                std::size_t end = token.size();
                // Marks add up, so "C''" rises 24 semitones. One character is always left over, so
                // a lone "'" reaches the tests below and is refused as an unknown step.
                while (end > 1 && (token[end - 1] == '\'' || token[end - 1] == ',')) {
                    shift += token[end - 1] == '\'' ? 12 : -12;
                    --end;
                }
                const std::string what = token.substr(0, end);
                // Octave 4 gives 60, so patterns and melody lines agree on what octave 4 means.
                const int base = 12 * (part.octave + 1);
                if (what == "C") {
                    for (int interval : chord.intervals)
                        AddNote(part, beat, step, base + chord.root + interval + shift, accent, at);
                } else if (what == "R") {
                    // Uses the chord's bass, which is kept apart from its root, where "C" and the
                    // digits count from the root.
                    AddNote(part, beat, step, base + chord.bass + shift, accent, at);
                } else if (what.size() == 1 && what[0] >= '1' && what[0] <= '9') {
                    // The digit counts chord tones, not steps of the scale, and wraps into the
                    // next octave when the chord runs out. With intervals 0, 4, 7, "5" gives i =
                    // 4: 4 % 3 = 1 picks the 4, and 4 / 3 = 1 adds 12, so it sounds 16 semitones
                    // above the root.
                    const auto i = static_cast<std::size_t>(what[0] - '1');
                    const std::size_t n = chord.intervals.size();
                    const int pitch = base + chord.root + chord.intervals[i % n] +
                                      12 * static_cast<int>(i / n) + shift;
                    AddNote(part, beat, step, pitch, accent, at);
                } else {
                    return (void)Fail(at, "expected C, R, a chord tone 1 to 9, - or .");
                }
            }
        }
    }

    // A melody: notes such as "A4", "Bb3:2" (two beats) or "F#5:0.5", rests "r:1", and "_:1"
    // holding the note before one beat longer (also over a bar line). Each bar adds up.
    void PlayLine(const PartInfo& part, const std::string& text, std::size_t barCount,
                  const std::string& where) {
        const std::vector<std::string> lineBars = Split(text, '|');
        // Unlike a pattern, a line is not repeated to fill the section, so the counts must be
        // equal.
        if (lineBars.size() != barCount)
            return (void)Fail(where, "expected " + std::to_string(barCount) +
                                         " bars like the chords, not " +
                                         std::to_string(lineBars.size()));
        // SIZE_MAX stands for no note. Starting each line this way keeps "_" from reaching back
        // into another part or an earlier section; it is carried from bar to bar inside the line.
        std::size_t last = SIZE_MAX;  // the note "_" holds on
        for (std::size_t bar = 0; bar < lineBars.size(); ++bar) {
            double at = 0.0;
            for (const std::string& token : Words(lineBars[bar])) {
                if (fault_) return;  // a note out of range
                const std::string place = where + BarName(bar) + ", \"" + token + "\"";
                const std::size_t colon = token.find(':');
                // Without a colon `find` gives npos, and substr then takes the whole token, which
                // lasts the default one beat.
                const std::string name = token.substr(0, colon);
                double beats = 1.0;
                if (colon != std::string::npos && !ParseBeats(token.substr(colon + 1), beats))
                    return (void)Fail(place, "expected a length in beats after \":\"");
                const double beat = BarStart(bar) + at;
                // `at` now marks the end of this token, which is why the accent test further down
                // subtracts `beats` again.
                at += beats;
                if (name == "r") {
                    last = SIZE_MAX;
                } else if (name == "_") {
                    if (last == SIZE_MAX)
                        return (void)Fail(place, "expected a note before \"_\" to hold");
                    // The index still fits because notes are only appended while sections are
                    // read; sorting waits until all of them are done.
                    score_.notes[last].beats += beats;
                } else {
                    std::size_t used = 0;
                    const int pc = ParsePitchClass(name, used);
                    int octave = -1;
                    // Exactly one character must follow the pitch name, and it must be a digit
                    // from 0 to 8. "Bb3" uses two characters and leaves the 3, giving 12 * (3 + 1)
                    // + 10 = 58.
                    if (pc >= 0 && used + 1 == name.size() && name[used] >= '0' &&
                        name[used] <= '8')
                        octave = name[used] - '0';
                    if (octave < 0)
                        return (void)Fail(place, "expected a note such as A4, Bb3 or F#5, or r");
                    // A note on the first beat of the bar is a little louder. If the bar opens
                    // with a rest or a hold, none of its notes gets the accent.
                    const float velocity = at - beats < kEpsilon ? 0.8f : 0.7f;
                    AddNote(part, beat, beats, 12 * (octave + 1) + pc, velocity, place);
                    // If AddNote refused the pitch this index is not the new note's, but the check
                    // at the top of the loop or the one after it returns before it is used.
                    last = score_.notes.size() - 1;
                }
            }
            if (fault_) return;
            // Lengths such as 0.1 are not exact in binary, hence the tolerance. The error does not
            // build up over the piece, because every bar takes its start afresh from BarStart.
            if (std::abs(at - score_.beatsPerBar) > kEpsilon) {
                return (void)Fail(where + BarName(bar), "the notes last " + ShortNumber(at) +
                                                            " beats; a bar holds " +
                                                            ShortNumber(score_.beatsPerBar));
            }
        }
    }

    // A pad holds a tone that the next chord shares instead of striking it again, so held
    // chords and common tones sound on unbroken.
    void HoldPadTones() {
        std::map<std::tuple<int, int, long long>, std::size_t> endings;  // part, pitch, end
        // Rounds to the nearest 1/960 of a beat, so that ends and starts reached by different sums
        // still give equal keys.
        auto key = [](double beat) { return static_cast<long long>(beat * 960.0 + 0.5); };
        std::vector<ScoreNote> kept;
        for (const ScoreNote& note : score_.notes) {
            if (score_.parts[static_cast<std::size_t>(note.part)].voice == VoiceKind::Pad) {
                const auto it = endings.find({note.part, note.pitch, key(note.beat)});
                if (it != endings.end()) {
                    const std::size_t held = it->second;
                    // The old ending goes before the new one is recorded; left in, it could match
                    // a second note on the same beat and stretch the held tone twice.
                    endings.erase(it);
                    // C held over beats 0 to 4 and struck again at 4 for 4 beats becomes one note
                    // of 8 beats, now on record as ending at 8 and ready to be joined again. It
                    // keeps its first start and velocity.
                    kept[held].beats += note.beats;
                    endings[{note.part, note.pitch, key(kept[held].beat + kept[held].beats)}] =
                        held;
                    continue;
                }
                // Recorded before the push below, so `kept.size()` is the place this note is about
                // to take.
                endings[{note.part, note.pitch, key(note.beat + note.beats)}] = kept.size();
            }
            kept.push_back(note);
        }
        score_.notes = std::move(kept);
    }

public:
    // To be looked at after Read: when it holds a fault, the score is half filled and must be
    // thrown away.
    const std::optional<Fault>& fault() const { return fault_; }

private:
    // Held by reference, so the score must outlive the reader.
    Score& score_;
    std::optional<Fault> fault_;
    std::map<std::string, PartInfo> parts_;
    std::map<std::string, std::string> patterns_;
};

}  // namespace

// Parses the text, runs one Reader over it and turns its fault, if there is one, into the error
// line. On each failure the returned score is empty, so a half-read piece does not reach the
// caller.
ScoreResult ReadScore(const std::string& text, const std::string& source) {
    ScoreResult result;
    JsonText doc = ParseJsonText(text, {.maxDepth = 16, .allowComments = false});
    if (!doc.ok) {
        result.error = source + ": not valid JSON (" + doc.where + ": " + doc.error + ")";
        return result;
    }
    // Const, so that [] picks the lookup that cannot insert missing members. It has to stay alive
    // through Read, which works on references into it.
    const Json root = std::move(doc.value);
    Reader reader(result.score);
    reader.Read(root);
    if (const auto& fault = reader.fault()) {
        result.score = {};
        // Gives a line such as "household.json: form: expected at least one section name"; a fault
        // at the root has no place, so that part is left out.
        result.error =
            source + (fault->where.empty() ? "" : ": " + fault->where) + ": " + fault->what;
        return result;
    }
    // A score can be well formed and still hold nothing but rests, or sections with neither
    // patterns nor lines; that counts as a failure too.
    if (result.score.notes.empty()) {
        result.score = {};
        result.error = source + ": the score has no notes";
        return result;
    }
    result.ok = true;
    return result;
}

// The path serves as the source name, so faults in reading the file and faults in its content both
// start with it.
ScoreResult LoadScore(const std::string& path) {
    const FileText file = ReadRegularFile(path, kMaxScoreBytes);
    if (!file.ok) {
        ScoreResult result;
        result.error = path + ": the score file " + file.error;
        return result;
    }
    return ReadScore(file.text, path);
}

}  // namespace engine::music
