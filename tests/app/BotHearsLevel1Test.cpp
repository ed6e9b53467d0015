// The bot's morning is heard: its trace names the sounds that start, the music and the click by
// those names and at least fifteen effects besides, the steps on all three floors among them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(BotHearsLevel1, TheMorningHasItsSoundsNamedInTheTrace) {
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
    clips.erase("music");
    clips.erase("click");
    EXPECT_GE(clips.size(), 15u);
    EXPECT_FALSE(run.Kind("vibrate").empty()) << "the action button and the rewards buzz";
}

}  // namespace
