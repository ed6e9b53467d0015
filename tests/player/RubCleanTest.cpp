// Rubbing the dirty mirror in the test room with a finger stroke through the player's eye.

#include <gtest/gtest.h>

#include "app/run/ScriptDriver.h"
#include "platform/paint/ChannelCounter.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class RubCleanTest : public testing_support::GameFixture {};

TEST_F(RubCleanTest, StrokesAcrossTheMirrorRubItsDirtAway) {
    StartShipped("Sandbox");
    game::ScriptDriver driver(*engine_);
    ASSERT_EQ(driver.Apply({0, game::ScriptTeleport{"MirrorViewPoint"}, 0}), "");
    RunFrames(10);
    ASSERT_EQ(driver.Apply({0, game::ScriptAim{"DirtyMirror"}, 0}), "");
    RunFrames(2);
    // A missing reading becomes -1, which cannot pass for a real share.
    const float before = ChannelCounter::RatioA(*engine_).value_or(-1.f);
    EXPECT_FLOAT_EQ(before, 1.f) << "all dirty at first";
    ASSERT_EQ(driver.Apply({0, game::ScriptRub{"DirtyMirror", 4.f}, 0}), "");
    // 130 frames are about 4.3 s, so the four-second stroke ends with some ten frames to spare.
    for (int i = 0; i < 130; ++i) {
        driver.BeforeFrame();
        RunFrames(1);
    }
    const float after = ChannelCounter::RatioA(*engine_).value_or(-1.f);
    // Needed beside the upper bound: a missing reading, -1, would pass the check for less than
    // 0.5.
    EXPECT_GE(after, 0.f);
    EXPECT_LT(after, 0.5f) << "four seconds of rubbing clear most of it";
}

}  // namespace
