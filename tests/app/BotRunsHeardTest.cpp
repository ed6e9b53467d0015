// The bot's runs are heard: the morning's trace names the sounds that start, the music and the
// click by those names and at least fifteen effects besides, the steps on all three floors among
// them; the later levels' chores sound as they are done.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

// Runs the game headless with the bot playing and the trace on, gathers the clip names of the
// "sound" records into a set, and checks the expected names against it. A set holds one entry per
// name, so a check proves that a clip started at least once, not how often or in what order. The
// first test does this in place for level 1; the second gets its sets from ClipsHeard for three
// other scenes.
TEST(BotRunsHeard, TheMorningHasItsSoundsNamedInTheTrace) {
    auto run = RunHeadless(
        {"--scene", "FullPrototypeLevel01", "--seconds", "2400", "--autoplay", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::set<std::string> clips;
    for (const auto& sound : run.Kind("sound")) {
        ASSERT_TRUE(sound.contains("object")) << sound.dump();
        clips.insert(sound["clip"].get<std::string>());
    }
    EXPECT_TRUE(clips.count("music")) << "the music starts with the level";
    EXPECT_TRUE(clips.count("click")) << "the collect buttons click";
    for (const char* clip : {"step_wood", "step_tiles", "step_rug", "brushing", "tap_water",
                             "toaster_pop", "coffee_machine", "drop_basket", "gems", "level_end"})
        EXPECT_TRUE(clips.count(clip)) << clip << " never sounded";
    // With these two names out, the count covers effects alone. The list above names ten, so at
    // least five further clips must have sounded to reach 15.
    clips.erase("music");
    clips.erase("click");
    EXPECT_GE(clips.size(), 15u);
    EXPECT_FALSE(run.Kind("vibrate").empty()) << "the action button and the rewards buzz";
}

}  // namespace

namespace {

std::set<std::string> ClipsHeard(const std::string& scene) {
    auto run = testing_support::RunHeadless(
        {"--scene", scene, "--seconds", "2400", "--autoplay", "--trace"});
    // EXPECT, since ASSERT returns without a value and does not compile in a function that returns
    // a set.
    EXPECT_EQ(run.status, 0) << scene << ": " << run.err;
    std::set<std::string> clips;
    for (const auto& sound : run.Kind("sound"))
        clips.insert(sound["clip"].get<std::string>());
    return clips;
}

TEST(BotRunsHeard, TheOtherLevelsChoresAreHeardToo) {
    struct Case {
        const char* scene;
        std::vector<const char*> clips;
    };
    const Case cases[] = {
        {"FullPrototypeLevel02_Medical",
         {"treadmill", "shower", "face_wash", "perfume_spray", "microwave_door", "microwave_hum",
          "microwave_ding", "oven_door", "rubbing"}},
        {"FullPrototypeLevel03", {"dvd_tray", "phone", "toilet_flush", "tap_water", "rubbing"}},
        {"FullPrototypeLevel05_Medical", {"egg_click", "box_lid", "drop_box", "microwave_hum"}},
    };
    for (const Case& c : cases) {
        const std::set<std::string> clips = ClipsHeard(c.scene);
        for (const char* clip : c.clips)
            EXPECT_TRUE(clips.count(clip)) << c.scene << ": " << clip << " never sounded";
    }
}

}  // namespace
