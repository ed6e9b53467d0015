// Toast making: bread into the toaster, the two slices back onto the plate in order.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"
#include "platform/scene/Renderer.h"

namespace {

using namespace engine;
using testing_support::P;

class ToastMakingTest : public testing_support::Level1Fixture {
protected:
    void StartAtToast() {
        StartLevel1();
        // The skip comes after the level has started, and the frame after it lets the script enter
        // the toast step before a test looks at it.
        SkipToToast();
        Frames(1);
    }
    bool Blinking(const std::string& name) {
        // This compares the colour at one instant with the resting colour, so a blink caught at
        // rest reads as false; the number of frames run before the call matters.
        return Get<Renderer>(name).color != level().colorStart;
    }
};

TEST_F(ToastMakingTest, BreadGoesIntoTheToasterAndBothSlicesOntoThePlate) {
    StartAtToast();
    EXPECT_EQ(Hint(), "Go to the kitchen and make toast.");
    EXPECT_TRUE(Shown("Player") && Shown("directionArrowKitchen"));
    Frames(10);
    EXPECT_TRUE(Blinking("Bread"));
    UseTagged("BREAD");
    EXPECT_EQ(Hint(), "Grab the breads and put in the toaster.");
    EXPECT_TRUE(Shown("breadInHand"));
    EXPECT_FALSE(Shown("breadOnPlate"));
    // The press is used up by taking the bread, so the same press can't go on to act on the
    // toaster.
    EXPECT_FALSE(P::isActionStart);
    UseTagged("TOASTER");
    EXPECT_FALSE(ColliderOn("Toaster"));
    EXPECT_TRUE(Shown("breadsOnToaster"));
    EXPECT_FALSE(Shown("breadInHand"));
    // The order of the slices is kept by their colliders: the second is switched on when the first
    // has been taken.
    EXPECT_TRUE(ColliderOn("ToasterBread1"));
    EXPECT_FALSE(ColliderOn("ToasterBread2")) << "the second slice waits for the first";
    Use("ToasterBread1");
    EXPECT_TRUE(Shown("breadOnPlate") && Shown("breadOnPlate1"));
    EXPECT_FALSE(Shown("Bread")) << "the raw bread went into the toaster: nothing to take back";
    EXPECT_FALSE(Shown("ToasterBread1"));
    EXPECT_TRUE(ColliderOn("ToasterBread2"));
    EXPECT_FALSE(level().isToastMakingDone);
    Use("ToasterBread2");
    EXPECT_TRUE(level().isToastMakingDone);
    EXPECT_TRUE(Shown("breadOnPlate1") && Shown("breadOnPlate2"));
    // Once served, the second slice can't be pressed again.
    EXPECT_FALSE(ColliderOn("breadOnPlate2"));
    EXPECT_TRUE(Shown("RewardPanel")) << "the reward comes in the same frame";
    EXPECT_FALSE(Shown("Player"));
}

TEST_F(ToastMakingTest, UsingTheToasterBeforeTakingTheBreadPutsTheBreadInAtOnce) {
    StartAtToast();
    // The toaster doesn't require bread in hand. The bread on the plate is hidden by the pickup,
    // which is skipped here, so it stays visible beside the filled toaster.
    UseTagged("TOASTER");
    EXPECT_TRUE(Shown("breadsOnToaster"));
    EXPECT_TRUE(ColliderOn("ToasterBread1"));
    EXPECT_TRUE(Shown("breadOnPlate")) << "the bread on the plate is still there";
    // The hint and the blink still belong to the pickup after twenty frames: filling the toaster
    // doesn't count as having taken the bread.
    Frames(20);
    EXPECT_EQ(Hint(), "Go to the kitchen and make toast.");
    EXPECT_TRUE(level().breadOnPlateBlink);
}

TEST_F(ToastMakingTest, APressThatNoBlockTakesStaysPending) {
    StartAtToast();
    UseTagged("MICROWAVE");  // a door, not a toast object
    // The flag is cleared by the block that handles a press, not by the passing of a frame, so it
    // is still up after one that no block took.
    EXPECT_TRUE(P::isActionStart);
    EXPECT_FALSE(Shown("breadInHand"));
}

}  // namespace
