// Overlays standing over the game, two at a time, played through the headless runner's script
// path (the game session, its script and driver): who holds the time scale, who gets a tap, and
// whether a walk, a look, a jump and a finger (what dragging and rubbing read) reach the game,
// checked frame by frame.
//
// Level 1's first reward panel is up at 5.5 s when the bot plays the opening conversation.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/session/GameSession.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

/// The player's inputs from `t` for 0.3 s: walk, look and jump, and a finger that goes down in
/// the middle of the screen, moves and lifts (the finger dragging and rubbing would read).
struct Probe {
    double t;
    // One flag for all four kinds of input: the walk, look, jump and finger must each be seen at
    // least once in the probe's window, or none of them in any frame of it.
    bool reachesGame;
};
// The time scale expected in the one frame that falls on `t`: 0 while an overlay holds the game, 1
// while it runs.
struct ScaleAt {
    double t;
    float scale;
};
// Whether `object` is active together with all its parents at `t`. An object found in no loaded
// scene counts as not shown.
struct ShownAt {
    double t;
    const char* object;
    bool shown;
};
/// The saved score at `t`; -1: none yet.
struct ScoreAt {
    double t;
    int score;
};

// One play-through with its own session. All times are seconds since the session's first frame,
// and the run lasts until the latest time any of the lists names.
struct Row {
    const char* name;
    const char* scene;
    std::vector<std::string> script;  // lines after the scene's own set-up
    std::vector<Probe> probes;
    std::vector<ScaleAt> scales;
    std::vector<ShownAt> shown;
    std::vector<ScoreAt> scores;
    // Handed to the session's options unchanged. Only the store row sets it, and that row taps no
    // ad's close button.
    const char* adSettings = "";
};

// The check on the touches looks for this id alone, so other fingers on the screen cannot count as
// the probe's.
constexpr int kProbeFinger = 7;

// Wraps `body`, the fields without their braces, into one JSON line of the script. The time gets
// three decimals: 5.5 is written as 5.500.
std::string Line(double t, const std::string& body) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f", t);
    return std::string("{\"t\":") + at + "," + body + "}";
}

// The walk and look axes are set at `t` and put back to 0 at t + 0.3, so a later probe in the same
// row starts from rest. The finger keeps one id from its start to its lift at t + 0.2.
std::vector<std::string> ProbeLines(double t) {
    const std::string finger = "\"touch\":[{\"id\":" + std::to_string(kProbeFinger);
    return {Line(t, "\"axis\":\"Vertical\",\"value\":1"),
            Line(t, "\"axis\":\"Mouse X\",\"value\":1"),
            Line(t, "\"button\":\"Jump\""),
            Line(t, finger + ",\"phase\":\"began\",\"x\":200,\"y\":150}]"),
            Line(t + 0.1, finger + ",\"phase\":\"moved\",\"x\":230,\"y\":170}]"),
            Line(t + 0.2, finger + ",\"phase\":\"ended\",\"x\":230,\"y\":170}]"),
            Line(t + 0.3, "\"axis\":\"Vertical\",\"value\":0"),
            Line(t + 0.3, "\"axis\":\"Mouse X\",\"value\":0")};
}

// The bot plays the first 5.5 s and is then switched off, so that from there on the row's own
// lines do the pressing.
const std::vector<std::string> kRewardPanelAt5_5 = {Line(0, "\"autoplay\":true"),
                                                    Line(5.5, "\"autoplay\":false")};

// How to read a row, by the first one: the collection and the pause menu are both tapped at 6.0.
// Closing the ad at 10.0 leaves the scale at 0 until 12.0, because the pause menu still stands
// below it. The collection's wait is frozen along with time, so no score is saved at 11.9, and the
// 20 is there by 14.0.
std::vector<Row> Rows() {
    const auto tap = [](double t, const char* name) {
        return Line(t, std::string("\"tap\":\"") + name + "\"");
    };
    // Holding the input and holding time are separate things. In the app-open row over the reward
    // panel the scale stays 1 at 16.0 while the probe there is kept from the game, and the tap on
    // button20 at 17.0 leaves the panel up. Over the pause menu the same kind of ad leaves the
    // scale at 0, and the Resume tap at 7.0 does not get through to the menu.
    return {
        {"pause, then the interstitial of the collection",
         "FullPrototypeLevel01",
         {tap(6.0, "button20"), tap(6.0, "PauseButton"), tap(10.0, "AdCloseButton"),
          tap(12.0, "ResumeButton")},
         {{7.0, false}, {11.0, false}, {13.0, true}},
         {{6.5, 0.f}, {10.3, 0.f}, {11.9, 0.f}, {12.3, 1.f}},
         {{10.5, "pausePanel", true}, {12.3, "pausePanel", false}},
         {{11.9, -1}, {14.0, 20}}},
        {"the interstitial, then pause",
         "FullPrototypeLevel01",
         {tap(6.0, "button20"), tap(7.0, "PauseButton"), tap(10.0, "AdCloseButton"),
          tap(12.5, "PauseButton")},
         {{8.0, false}, {10.3, true}},
         {{6.5, 0.f}, {10.2, 1.f}, {12.8, 0.f}},
         {{7.5, "pausePanel", false}, {10.2, "pausePanel", false}, {12.8, "pausePanel", true}},
         {{11.2, -1}, {12.3, 20}}},
        {"pause, then the rewarded ad, closed early",
         "FullPrototypeLevel01",
         {tap(6.0, "rewardBonusBtn"), tap(6.0, "PauseButton"), tap(8.0, "AdSkipButton"),
          tap(10.0, "ResumeButton")},
         {{7.0, false}, {9.0, false}, {11.0, true}},
         {{6.5, 0.f}, {8.3, 0.f}, {9.9, 0.f}, {10.3, 1.f}},
         {{8.3, "pausePanel", true}, {10.3, "pausePanel", false}},
         {{9.9, -1}, {12.5, 40}}},
        {"the app-open ad over the pause menu",
         "FullPrototypeLevel01",
         {tap(6.0, "PauseButton"), tap(7.0, "ResumeButton"), tap(8.0, "AdCloseButton"),
          tap(9.0, "ResumeButton")},
         {{7.2, false}, {8.5, false}, {9.5, true}},
         {{6.5, 0.f}, {7.5, 0.f}, {8.3, 0.f}, {8.9, 0.f}, {9.3, 1.f}},
         {{7.5, "pausePanel", true}, {8.9, "pausePanel", true}, {9.3, "pausePanel", false}},
         {}},
        {"the app-open ad over a reward panel",
         "FullPrototypeLevel01",
         {tap(17.0, "button20"), tap(18.0, "AdCloseButton"), tap(19.0, "button20")},
         {{14.0, true}, {16.0, false}, {18.3, true}},
         {{16.0, 1.f}, {18.5, 1.f}},
         {{17.5, "button20", true}, {17.5, "RewardPanel", true}, {19.3, "button20", false}},
         {{18.9, -1}}},
        {"the store over the pause menu",
         "FullPrototypeLevel01",
         {tap(6.0, "PauseButton"), tap(7.0, "StoreButton"), tap(9.0, "StoreCloseButton"),
          tap(10.0, "ResumeButton")},
         {{8.0, false}, {9.5, false}, {10.5, true}},
         {{7.5, 0.f}, {9.3, 0.f}, {10.3, 1.f}},
         {{7.5, "storePanel", true}, {9.3, "storePanel", false}, {9.3, "pausePanel", true}},
         {},
         "appOpen.fill=0"},
        // The prompt counts starts of the later levels (the menus count none).
        {"the review dialog over level 2",
         "FullPrototypeLevel02_Medical",
         {tap(3.5, "PauseButton"), tap(5.0, "Star5"), tap(6.0, "PauseButton")},
         {{0.3, true}, {4.0, false}, {5.5, true}},
         {{4.0, 1.f}, {6.3, 0.f}},
         {{3.0, "ReviewPanel", true},
          {4.0, "pausePanel", false},
          {5.3, "ReviewPanel", false},
          {6.3, "pausePanel", true}},
         {}},
    };
}

class OverlayFocusTest : public ::testing::Test {
protected:
    // The game keeps state in statics that outlive a session. Clearing them on both sides keeps
    // other tests in the same process from changing this one, and this one from changing them.
    void SetUp() override { game::ResetGameStatics(); }
    void TearDown() override { game::ResetGameStatics(); }
};

// The first match in scene order, over every loaded scene and not just the active one; null when
// none has the name.
GameObject* Find(Engine& e, const std::string& name) {
    for (const Scene* s : e.Scenes()) {
        if (GameObject* o = s->FindByName(name)) return o;
    }
    return nullptr;
}

TEST_F(OverlayFocusTest, TwoOverlaysInEachOrderHoldTimeAndInputAsTheTopOneSays) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // SetUp runs once for the whole loop, so each row has to clear what the session before it
        // left in the statics.
        game::ResetGameStatics();
        std::vector<std::string> lines;
        // The review dialog opens on the fourth counted start of a later level, so the saved count
        // begins at 3 and this start makes it 4.
        if (std::string(row.scene) == "FullPrototypeLevel02_Medical") {
            lines.push_back(Line(0, "\"pref\":{\"key\":\"TotalGamesPlayed\",\"value\":3}"));
        } else {
            lines = kRewardPanelAt5_5;
        }
        lines.insert(lines.end(), row.script.begin(), row.script.end());
        // The probes' lines go after the row's own, so the file is not in time order: in the first
        // row the tap at 12.0 stands before the probe at 7.0. The script has to be played by `t`
        // and not by its line order.
        for (const Probe& p : row.probes) {
            auto more = ProbeLines(p.t);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        const auto dir = testing_support::FreshFolder("overlays");
        const auto script = dir / "script.jsonl";
        {
            // The inner block closes the stream, so all lines are on disk before the session opens
            // the file.
            std::ofstream out(script);
            for (const std::string& l : lines)
                out << l << "\n";
        }
        game::HeadlessOptions options;
        options.scene = row.scene;
        options.script = script.string();
        options.adSettings = row.adSettings;
        game::GameSession session;
        // A failed start ends the whole test and not just this row, since the loop runs inside one
        // test body.
        ASSERT_TRUE(session.Start(options, nullptr, {1280.f, 720.f})) << session.Error();
        Engine& e = session.Engine();
        e.Links().SetBackend([](const std::string&) { return true; });  // no browser here

        // What each probe saw of the game's input, frame by frame.
        struct Seen {
            // The flags only ever go from false to true. A single frame of leaked input is
            // therefore enough to fail a probe that belongs to the overlay.
            bool axis = false, look = false, jump = false, finger = false;
        };
        std::vector<Seen> seen(row.probes.size());
        double last = 0.0;
        // A probe lasts 0.3 s; counting 0.5 s lets its last lines play out before the run ends.
        for (const auto& p : row.probes)
            last = std::max(last, p.t + 0.5);
        for (const auto& s : row.scales)
            last = std::max(last, s.t);
        for (const auto& s : row.shown)
            last = std::max(last, s.t);
        for (const auto& s : row.scores)
            last = std::max(last, s.t);
        // In the first row the latest check is the score at 14.0, which gives 420 frames and one
        // more.
        const auto frames = static_cast<int>(std::lround(last * 30.0)) + 1;
        for (int f = 1; f <= frames; ++f) {
            ASSERT_TRUE(session.Frame(game::GameSession::kFrameSeconds)) << session.Error();
            // Counted in frames, not in game time, so it goes on while the time scale is 0 and the
            // checks under a pause still come up.
            const double t = f / 30.0;
            // Half a frame to either side picks exactly one frame for each check: 10.3 s is frame
            // 309, and its neighbours are a whole frame away.
            const auto near = [t](double at) { return std::abs(t - at) < 0.5 / 30.0; };
            for (std::size_t i = 0; i < row.probes.size(); ++i) {
                const double from = row.probes[i].t;
                // A probe at 7.0 is watched from frame 210 to about frame 219. Rounding at the far
                // end does not matter, as the axes go back to 0 there.
                if (t < from || t > from + 0.3) continue;
                const Input& in = e.Input();
                seen[i].axis |= in.GetAxis("Vertical") != 0.f;
                seen[i].look |= in.GetAxis("Mouse X") != 0.f;
                // A button's down state lasts a single frame, so it has to be read after every
                // frame; a later look would miss it.
                seen[i].jump |= in.GetButtonDown("Jump");
                for (const Touch& touch : in.touches())
                    seen[i].finger |= touch.fingerId == kProbeFinger;
            }
            for (const ScaleAt& s : row.scales) {
                if (!near(s.t)) continue;
                EXPECT_EQ(e.Time().timeScale(), s.scale) << "at " << s.t;
            }
            for (const ShownAt& s : row.shown) {
                if (!near(s.t)) continue;
                GameObject* o = Find(e, s.object);
                // The null test comes first, so a missing object compares as false instead of
                // being dereferenced.
                EXPECT_EQ(o && o->activeInHierarchy(), s.shown) << s.object << " at " << s.t;
            }
            for (const ScoreAt& s : row.scores) {
                if (!near(s.t)) continue;
                // HasKey tells a score that was never saved, -1 here, from a saved 0.
                const int score =
                    e.Prefs().HasKey("total_score") ? e.Prefs().GetInt("total_score") : -1;
                EXPECT_EQ(score, s.score) << "score at " << s.t;
            }
        }
        // Judged only after the run, because a probe that reaches the game may show each input in
        // a different frame of its window.
        for (std::size_t i = 0; i < row.probes.size(); ++i) {
            const Probe& p = row.probes[i];
            const char* want = p.reachesGame ? "reaches the game" : "is the overlay's";
            EXPECT_EQ(seen[i].axis, p.reachesGame) << "the walk at " << p.t << " " << want;
            EXPECT_EQ(seen[i].look, p.reachesGame) << "the look at " << p.t << " " << want;
            EXPECT_EQ(seen[i].jump, p.reachesGame) << "the jump at " << p.t << " " << want;
            EXPECT_EQ(seen[i].finger, p.reachesGame) << "the finger at " << p.t << " " << want;
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
