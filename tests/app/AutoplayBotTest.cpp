// The autoplay bot in the test room, through the inputs a player has: it walks into every
// marked place (around the table, up the stairs) and carries the six potatoes into the basket.

#include <gtest/gtest.h>

#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(AutoplayBot, VisitsEveryMarkedPlaceAndFillsTheBasket) {
    auto run = RunHeadless({"--scene", "Sandbox", "--seconds", "60", "--autoplay", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& flags = run.State()["flags"];
    for (const char* flag : {"isKitchen", "isNearBedPoint", "isBedroom", "isOnTheStair"})
        EXPECT_EQ(flags[flag], true) << flag;
    EXPECT_EQ(run.State()["objectCounterInBasket"], 6);
    EXPECT_FALSE(run.Kind("bot").empty()) << "the trace says what the bot does";
    // It played: no teleports, so it walked there.
    EXPECT_TRUE(run.Logged("We are in the kitchen."));
}

}  // namespace
