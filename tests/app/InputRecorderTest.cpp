/*
 * Feeds player frames and script steps to an InputRecorder, parses the text it produced with
 * ParseScript, and compares the steps with what went in. Going through the parser means a change
 * to the written format that the parser does not share fails here. The recorder carries state from
 * one frame to the next, since unchanged input gives no new line, so the order of the calls is
 * part of each case.
 */
#include "app/session/InputRecorder.h"

#include <gtest/gtest.h>

#include "app/run/Script.h"

namespace {

using namespace game;

// A parse failure fails the test with the parser's message and the whole recording, then yields an
// empty list instead of dereferencing an empty result.
std::vector<ScriptStep> Replayed(const InputRecorder& recorder) {
    std::string error;
    auto steps = ParseScript(recorder.Text(), "recording", error);
    EXPECT_TRUE(steps) << error << "\n" << recorder.Text();
    return steps ? *steps : std::vector<ScriptStep>{};
}

TEST(InputRecorder, WritesAScriptThatReadsBackToWhatThePlayerDid) {
    InputRecorder recorder;
    recorder.Begin("Sandbox", {{"total_score", 130}, {"FoodLevel", 0.1f}}, 1280, 720);
    const double t1 = 1.0 / 30.0, t2 = 2.0 / 30.0;

    PlayerFrame first;
    first.axes["Horizontal"]["keys"] = 1.f;
    first.axes["Horizontal"]["gamepad"] = 0.3f;
    first.axes["Mouse X"]["mouse"] = 0.1f;
    first.touches.push_back({0, engine::TouchPhase::Began, {100.3f, 620.7f}});
    first.jumpHeld = true;
    first.taps.push_back("ActionButton");
    // Both script steps go in before the frame at the same time. The tap gets its own line, while
    // the 0.25 is folded into the frame's single Horizontal line.
    recorder.Step(t1, ScriptStep{t1, ScriptAxis{"Horizontal", 0.25f}, 1});
    recorder.Step(t1, ScriptStep{t1, ScriptTap{"PauseButton"}, 2});
    recorder.Player(t1, first);

    // The script's 0.25 is not given again, yet it must still count here: losing it would change
    // Horizontal and write another axis line.
    PlayerFrame second = first;  // the jump is still held; the finger lifts
    second.touches = {{0, engine::TouchPhase::Ended, {100.3f, 620.7f}}};
    second.taps.clear();
    recorder.Player(t2, second);
    recorder.Size(t2, 960, 540);
    recorder.End(2, "{}");

    const auto steps = Replayed(recorder);
    std::vector<std::string> kinds;
    for (const ScriptStep& s : steps)
        kinds.push_back(std::visit(
            [](const auto& a) -> std::string {
                using A = std::decay_t<decltype(a)>;
                // The branches must be if constexpr: each action type has different fields, and a
                // plain if would not compile for the others.
                if constexpr (std::is_same_v<A, ScriptAxis>) return "axis " + a.axis;
                if constexpr (std::is_same_v<A, ScriptButton>) return "button " + a.button;
                if constexpr (std::is_same_v<A, ScriptTap>) return "tap " + a.object;
                if constexpr (std::is_same_v<A, ScriptTouch>) return "touch";
                if constexpr (std::is_same_v<A, ScriptSize>) return "size";
                if constexpr (std::is_same_v<A, ScriptScene>) return "scene " + a.name;
                if constexpr (std::is_same_v<A, ScriptPref>) return "pref " + a.key;
                return "other";
            },
            s.action));
    const std::vector<std::string> expected = {
        "size",
        "scene Sandbox",
        "pref total_score",
        "pref FoodLevel",
        "tap PauseButton",  // the script's own lines come first, as the game applied them
        "axis Horizontal",
        "axis Mouse X",
        "button Jump",
        "touch",
        "tap ActionButton",
        "touch",  // the second frame: no axis changed and the jump was not pressed again
        "size"};
    EXPECT_EQ(kinds, expected);

    // The engine adds an axis's sources up; the recording gives their sum (gamepad, keys,
    // then the script, in the engine's order) as one value, bit for bit.
    const auto& horizontal = std::get<ScriptAxis>(steps[5].action);
    // Float addition rounds at every step, so the grouping matters and another order could differ
    // in the last bit.
    EXPECT_EQ(horizontal.value, ((0.f + 0.3f) + 1.f) + 0.25f);
    EXPECT_EQ(steps[5].t, t1) << "times survive exactly";
    const auto& touch = std::get<ScriptTouch>(steps[8].action).touches.at(0);
    EXPECT_EQ(touch.position.x, 100.3f);
    EXPECT_EQ(touch.position.y, 620.7f);
    EXPECT_EQ(std::get<float>(std::get<ScriptPref>(steps[3].action).value), 0.1f);
    EXPECT_EQ(std::get<int>(std::get<ScriptPref>(steps[2].action).value), 130);
    EXPECT_NE(recorder.Text().find("# ended after 2 frames: replay with --seconds "),
              std::string::npos);
}

TEST(InputRecorder, AnAxisBackToRestIsWrittenAndAQuietOneIsNot) {
    InputRecorder recorder;
    PlayerFrame still;
    still.axes["Vertical"]["keys"] = 0.f;
    recorder.Player(0.0, still);
    EXPECT_EQ(recorder.Text(), "") << "nothing moved yet";
    PlayerFrame walking = still;
    walking.axes["Vertical"]["keys"] = 1.f;
    recorder.Player(0.1, walking);
    recorder.Player(0.2, walking);
    // Returning to 0 has to be written, or a replay would keep walking. The four frames give two
    // steps: 1 at 0.1 and 0 at 0.3.
    recorder.Player(0.3, still);
    const auto steps = Replayed(recorder);
    // ASSERT stops the test here, before a short list is indexed.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(std::get<ScriptAxis>(steps[0].action).value, 1.f);
    EXPECT_EQ(std::get<ScriptAxis>(steps[1].action).value, 0.f);
    EXPECT_EQ(steps[1].t, 0.3);
}

TEST(InputRecorder, AFileThatCannotBeWrittenIsSaid) {
    InputRecorder recorder;
    EXPECT_NE(recorder.OpenFile("/no/such/folder/run.jsonl").find("cannot write the recording"),
              std::string::npos);
}

}  // namespace
