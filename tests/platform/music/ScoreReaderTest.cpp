/*
 * Checks how JSON scores become timed notes, and how chord symbols are parsed. The game's own
 * score is loaded from disk and measured for length and repetition, while small inline scores pin
 * down exact beats, lengths and MIDI pitches. Broken scores must fail with a message that names
 * the place of the mistake. The chord test calls ParseChord directly, without a score around it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/music/ChordSymbol.h"
#include "platform/music/Score.h"

namespace music = engine::music;

namespace {

std::string GameScore() {
    return std::string(HL_SOURCE_DIR) + "/assets/music/household.json";
}

// The shortest shift (in bars) after which the whole piece plays the same notes again.
int RepeatPeriodInBars(const music::Score& score) {
    using Note = std::tuple<long long, long long, int, int>;  // offset, length, part, pitch
    // One list of notes per bar, with times relative to the start of that bar, so that bars at
    // different places in the piece can be compared.
    std::vector<std::vector<Note>> bars(static_cast<std::size_t>(score.bars));
    for (const music::ScoreNote& n : score.notes) {
        // The cast drops the fraction: with 4 beats to a bar, beat 9.5 falls in bar 2 (counted
        // from 0) at offset 1.5. A note must start before the last bar ends, or the index runs
        // past the vector.
        const auto bar = static_cast<std::size_t>(n.beat / score.beatsPerBar);
        const double offset = n.beat - static_cast<double>(bar) * score.beatsPerBar;
        // Times become whole 96ths of a beat so that tuples compare as integers: an offset of 1.5
        // is stored as 144 and a length of 0.5 as 48.
        bars[bar].emplace_back(static_cast<long long>(offset * 96),
                               static_cast<long long>(n.beats * 96), n.part, n.pitch);
    }
    // Sorting makes the comparison independent of the order in which the score stores notes that
    // belong to the same bar.
    for (auto& bar : bars)
        std::sort(bar.begin(), bar.end());
    const int count = score.bars;
    // Each bar is compared with the one `period` bars later, wrapping at the end. For bars A B A
    // B, period 1 fails on A against B and period 2 matches, so the result is 2.
    for (int period = 1; period < count; ++period) {
        bool same = true;
        for (int b = 0; b < count && same; ++b)
            same = bars[static_cast<std::size_t>(b)] ==
                   bars[static_cast<std::size_t>((b + period) % count)];
        if (same) return period;
    }
    // No smaller shift maps the piece onto itself, so it repeats only as a whole; a score of a
    // single bar also ends here.
    return count;
}

}  // namespace

TEST(ScoreReader, TheGamesPieceRunsOverThreeMinutesBeforeItRepeats) {
    const music::ScoreResult read = music::LoadScore(GameScore());
    ASSERT_TRUE(read.ok) << read.error;
    const music::Score& s = read.score;
    EXPECT_GE(s.LengthSeconds(), 180.0);
    // Seconds per bar: 4 beats at tempo 120 would take 4 * 60 / 120 = 2 s.
    const double barSeconds = s.beatsPerBar * 60.0 / s.tempo;
    // Length alone is not enough: a piece made of the same 100 s played twice lasts 200 s, yet its
    // period is only 100 s and it fails here.
    EXPECT_GE(RepeatPeriodInBars(s) * barSeconds, 180.0) << "a shorter stretch repeats";
    // Every note lies inside the pass, in its part's range, with a length.
    for (const music::ScoreNote& n : s.notes) {
        ASSERT_GE(n.beat, 0.0);
        ASSERT_LT(n.beat, s.LengthBeats());
        ASSERT_GT(n.beats, 0.0);
        // The part number is an index into the score's list of parts, so it must stay below the
        // number of parts.
        ASSERT_LT(n.part, static_cast<int>(s.parts.size()));
    }
}

TEST(ScoreReader, SpellsOutChordsPatternsAndLines) {
    const music::ScoreResult read = music::ReadScore(R"({
        "tempo": 120, "beatsPerBar": 4,
        "parts": {"keys": {"voice": "epiano", "octave": 3}, "pad": {"voice": "pad", "octave": 3},
                  "lead": {"voice": "pluck"}, "hat": {"voice": "shaker"}},
        "patterns": {"up": "R 2' - .", "hold": "C . . .", "tick": "x o"},
        "sections": {"a": {"chords": "Am7/G | F C", "play": {"keys": "up", "pad": "hold", "hat": "tick"},
                           "lines": {"lead": "A4:2 r _:0 | C5:0.5 _:1.5 Bb4:2"}}},
        "form": ["a"]})",
                                                     "fixture");
    // "_:0" is not a length: the reader says where.
    ASSERT_FALSE(read.ok);
    // The message starts with the name passed as the second argument, then gives the path inside
    // the JSON, the bar counted from 1 and the offending token in quotes.
    EXPECT_NE(read.error.find("fixture: sections.a.lines.lead, bar 1, \"_:0\""), std::string::npos)
        << read.error;

    // The steps of a pattern share the bar evenly: "up" has eight steps of half a beat, "hold"
    // four of one beat and "tick" two of two beats. In "up" the last 2' is followed by two dots,
    // so it lasts 1.5 beats.
    const music::ScoreResult good = music::ReadScore(R"({
        "tempo": 120, "beatsPerBar": 4,
        "parts": {"keys": {"voice": "epiano", "octave": 3}, "pad": {"voice": "pad", "octave": 3},
                  "lead": {"voice": "pluck"}, "hat": {"voice": "shaker"}},
        "patterns": {"up": "R 2' - . R 2' . .", "hold": "C . . .", "tick": "x o"},
        "sections": {"a": {"chords": "Am7/G | F C", "play": {"keys": "up", "pad": "hold", "hat": "tick"},
                           "lines": {"lead": "A4:2 r:2 | C5:0.5 _:1.5 Bb4:2"}}},
        "form": ["a", "a"]})",
                                                     "fixture");
    ASSERT_TRUE(good.ok) << good.error;
    // Section "a" has two bars of chords, split at the "|", and the form plays it twice. Four bars
    // of 4 beats at tempo 120 last 8 s.
    EXPECT_EQ(good.score.bars, 4);
    EXPECT_DOUBLE_EQ(good.score.LengthSeconds(), 8.0);
    std::map<std::string, std::vector<std::tuple<double, double, int>>> byPart;
    for (const music::ScoreNote& n : good.score.notes) {
        // Keeps the first pass through the section, beats 0 to 8; the second pass would add the
        // same keys, lead and hat notes 8 beats later.
        if (n.beat < 8.0)
            byPart[good.score.parts[static_cast<std::size_t>(n.part)].name].emplace_back(
                n.beat, n.beats, n.pitch);
    }
    using V = std::vector<std::tuple<double, double, int>>;
    // The bass G3 of Am7/G, then the second chord tone (C) an octave up; a rest; "." holds the
    // note before. Bar 2 splits into F and C: from beat 6 the steps take the C chord's tones.
    EXPECT_EQ(byPart["keys"], (V{{0, .5, 55},
                                 {.5, .5, 72},
                                 {2, .5, 55},
                                 {2.5, 1.5, 72},
                                 {4, .5, 53},
                                 {4.5, .5, 69},
                                 {6, .5, 48},
                                 {6.5, 1.5, 64}}));
    // A4 is 69; after the rest, C5 (72) starts bar 2 and "_:1.5" extends its 0.5 to 2 beats, so
    // Bb4 (70) starts at beat 6.
    EXPECT_EQ(byPart["lead"], (V{{0, 2, 69}, {4, 2, 72}, {6, 2, 70}}));
    // Two hits per bar, the "x" and the "o", over two bars.
    EXPECT_EQ(byPart["hat"].size(), 4u);
    // The pad holds the tones Am7 and F share (A3, C4, E4) instead of striking them again, on
    // through the repeat to the end of the piece.
    int heldA = 0;
    // Counts notes on A3 (57) that start at beat 0 and last 16 beats, which is all four bars. A
    // new strike at a bar line or at the repeat would split the note, and none would match.
    for (const music::ScoreNote& n : good.score.notes)
        heldA += n.pitch == 57 && n.beat == 0.0 && n.beats == 16.0;
    EXPECT_EQ(heldA, 1);
}

TEST(ScoreReader, ABadScoreGetsAClearMessage) {
    // Valid pieces shared by the cases below, so that a case can break one thing and leave the
    // rest readable.
    const std::string parts = R"("parts": {"keys": {"voice": "epiano"}})";
    const std::string okSections =
        R"("sections": {"a": {"chords": "C", "lines": {"keys": "C4:4"}}})";
    // Adds a valid tempo and bar length around the body; cases about those two fields write out
    // their own JSON.
    auto score = [&](const std::string& body) {
        return "{\"tempo\": 90, \"beatsPerBar\": 4, " + body + "}";
    };
    // Pairs of score text and a part of the message it must produce. In the "1''''" case the first
    // tone of C in octave 7 is MIDI 96, and four marks raise it by 48 to 144, above G8.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"tempo\": 90,", "song: not valid JSON"},
        {"[1, 2]", "song: expected a JSON object"},
        {R"({"beatsPerBar": 4})", "song: tempo: expected a number; it is missing"},
        {R"({"tempo": 900, "beatsPerBar": 4})", "song: tempo: expected a number from 30 to 240"},
        {score(R"("parts": {"keys": {"voice": "tuba"}}, )" + okSections + R"(, "form": ["a"])"),
         "song: parts.keys.voice: expected one of epiano, pad, bass"},
        {score(parts + ", " + okSections + R"(, "form": ["b"])"),
         "song: form[0]: expected one of the sections (there is no section \"b\")"},
        {score(parts + R"(, "sections": {"a": {"chords": "C | Hm7"}}, "form": ["a"])"),
         "song: sections.a.chords, bar 2: \"Hm7\" is not a chord"},
        {score(parts +
               R"(, "sections": {"a": {"chords": "C", "lines": {"keys": "C4:3"}}}, "form": ["a"])"),
         "song: sections.a.lines.keys, bar 1: the notes last 3 beats; a bar holds 4"},
        {score(
             parts +
             R"(, "sections": {"a": {"chords": "C | F", "lines": {"keys": "C4:4"}}}, "form": ["a"])"),
         "song: sections.a.lines.keys: expected 2 bars like the chords, not 1"},
        {score(parts +
               R"(, "sections": {"a": {"chords": "C", "lines": {"keys": "H4:4"}}}, "form": ["a"])"),
         "song: sections.a.lines.keys, bar 1, \"H4:4\": expected a note such as A4"},
        {score(parts +
               R"(, "sections": {"a": {"chords": "C", "lines": {"keys": "_:4"}}}, "form": ["a"])"),
         "expected a note before \"_\" to hold"},
        {score(
             parts +
             R"(, "sections": {"a": {"chords": "C", "lines": {"piano": "C4:4"}}}, "form": ["a"])"),
         "song: sections.a.lines.piano: expected a part of \"parts\" (there is no part \"piano\")"},
        {score(parts +
               R"(, "sections": {"a": {"chords": "C", "play": {"keys": "arp"}}}, "form": ["a"])"),
         "(there is no pattern \"arp\")"},
        {score(
             parts +
             R"(, "patterns": {"p": "C Q"}, "sections": {"a": {"chords": "C", "play": {"keys": "p"}}}, "form": ["a"])"),
         "song: patterns.p, bar 1, step 2 \"Q\": expected C, R, a chord tone 1 to 9"},
        {score(parts + R"(, "sections": {"a": {"chords": "C"}}, "form": ["a"])"),
         "song: the score has no notes"},
        {score(R"("parts": {"keys": {"voice": "epiano", "octave": 7}}, "patterns": {"p": "1''''"},
                  "sections": {"a": {"chords": "C", "play": {"keys": "p"}}}, "form": ["a"])"),
         "song: patterns.p, bar 1, step 1 \"1''''\": expected a note from C0 to G8, not MIDI 144"},
        {R"({"tempo": 90, "beatsPerBar": 3.5})", "song: beatsPerBar: expected a whole number"},
    };
    for (const auto& [text, expected] : cases) {
        const music::ScoreResult read = music::ReadScore(text, "song");
        EXPECT_FALSE(read.ok) << text;
        EXPECT_NE(read.error.find(expected), std::string::npos) << "got: " << read.error;
        // A failed read must not hand back the notes it had gathered before the error.
        EXPECT_TRUE(read.score.notes.empty());
    }
    // LoadScore puts the file path where ReadScore puts the name it was given.
    const music::ScoreResult missing = music::LoadScore("/nonexistent/song.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/song.json: the score file does not exist"),
              std::string::npos)
        << missing.error;
}

TEST(ChordSymbol, ReadsTheChordsOfTheArrangement) {
    // Name, root, bass and intervals. Root and bass count semitones from C, so Bb is 10; intervals
    // count from the root and can pass an octave, as the ninth of Dm9 does with 14. Without a
    // slash the bass equals the root, and after one it need not be a chord tone, as in C/Bb.
    const std::vector<std::tuple<std::string, int, int, std::vector<int>>> cases = {
        {"Fmaj7", 5, 5, {0, 4, 7, 11}},    {"Dm9", 2, 2, {0, 3, 7, 10, 14}},
        {"Bbmaj7", 10, 10, {0, 4, 7, 11}}, {"C7sus4", 0, 0, {0, 5, 7, 10}},
        {"Am7/G", 9, 7, {0, 3, 7, 10}},    {"F#m", 6, 6, {0, 3, 7}},
        {"C/Bb", 0, 10, {0, 4, 7}},
    };
    for (const auto& [name, root, bass, intervals] : cases) {
        const auto chord = music::ParseChord(name);
        // Stops the test on a failed parse, before the result is dereferenced below.
        ASSERT_TRUE(chord) << name;
        EXPECT_EQ(chord->root, root) << name;
        EXPECT_EQ(chord->bass, bass) << name;
        EXPECT_EQ(chord->intervals, intervals) << name;
    }
    // An empty name, an unknown root, an unknown suffix, a slash with no bass or an unknown one,
    // and a root in lower case.
    for (const char* bad : {"", "H", "Cmaj8", "C/", "C/H", "cm"})
        EXPECT_FALSE(music::ParseChord(bad)) << bad;
}
