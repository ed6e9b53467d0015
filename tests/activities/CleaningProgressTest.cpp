// Cleaning progress: the reading from the paint counters, and the rubbing step that passes at
// its threshold. Nothing counted is no reading: it must never pass for a spotless surface.

#include <gtest/gtest.h>

#include <cmath>

#include "levels/Level1Fixture.h"
#include "platform/log/Log.h"
#include "platform/paint/Paint.h"

namespace {

using namespace engine;
using game::Level01;
using game::Level01TestAccess;
using testing_support::P;

class CleaningProgressTest : public testing_support::Level1Fixture {
protected:
    PaintLayer& Dirt() { return Get<RubToClean>("FridgeDirt").Layer(); }
    void AtTheFridge() {
        StartLevel1();
        level().isBreakfastServedState01 = true;
        level().isRewardPanelOff = true;
        Frames(1);
        P::isFridgeCleaningPoint = true;
        Frames(1);
    }
    /// Rubs the fridge through its camera between two heights of the surface (metres).
    void RubBand(float bottom, float top) {
        const Camera& cam = Get<Camera>("FridgeCam");
        const Vec3 lo = cam.WorldToScreenPoint({-0.75f, bottom, 2.f});
        const Vec3 hi = cam.WorldToScreenPoint({0.75f, top, 2.f});
        testing_support::RubRows(*engine_, Vec2(lo), Vec2(hi), 14.f, [this] { Frames(1); });
    }
};

TEST_F(CleaningProgressTest,
       ReadingsGoFromZeroDirtyToExactlyHundredCleanAndNothingCountedIsNoReading) {
    StartLevel1();
    Frames(1);
    Level01& l = level();
    Level01TestAccess::CleaningCalculations(l);  // the fridge task is not shown: no counter counts
    EXPECT_TRUE(std::isnan(l.percentage));
    EXPECT_FALSE(Level01::CleaningPasses(l.percentage, 80.f));
    Object("fridgeCleaningTask").SetActive(true);
    Level01TestAccess::CleaningCalculations(l);
    EXPECT_EQ(l.percentage, 0.f);
    EXPECT_EQ(l.value, 0.f);
    Dirt().Fill({0, 0, 0, 0});
    Level01TestAccess::CleaningCalculations(l);
    EXPECT_EQ(l.percentage, 100.f);
    EXPECT_EQ(l.value, 1.f);
    EXPECT_TRUE(Level01::CleaningPasses(l.percentage, 80.f));
}

TEST_F(CleaningProgressTest, TheFridgeStepNeverPassesWhileNothingIsCounted) {
    log::ScopedCapture logged;
    StartLevel1();
    Get<ChannelCounter>("FridgeDirt").SetEnabled(false);  // a surface whose counter is off
    level().isBreakfastServedState01 = true;
    level().isRewardPanelOff = true;
    Frames(1);
    P::isFridgeCleaningPoint = true;
    Frames(30);
    EXPECT_TRUE(logged.Contains("fridge clean: NaN"));
    EXPECT_FALSE(level().fridgeCleaningState01);
    EXPECT_FALSE(Shown("RewardPanel"));
}

TEST_F(CleaningProgressTest, RubbingHalfTheFridgeIsNotEnoughAndRubbingTheRestPasses) {
    log::ScopedCapture logged;
    AtTheFridge();
    EXPECT_EQ(Hint(), "Rub and clean.");
    EXPECT_TRUE(Shown("fridgeCleaningTask"));
    EXPECT_FALSE(Shown("fridgeCleaningPoint") || Shown("Player") || Shown("directionArrowKitchen"));
    EXPECT_TRUE(logged.Contains("fridge clean: 0"));
    RubBand(-0.7f, 0.f);
    const float half = level().percentage;
    EXPECT_GT(half, 30.f);
    EXPECT_LT(half, 80.f);
    EXPECT_FALSE(level().fridgeCleaningState01);
    RubBand(0.f, 0.7f);
    EXPECT_TRUE(level().fridgeCleaningState01) << "reading " << level().percentage;
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_FALSE(Shown("fridgeCleaningTask"));
}

}  // namespace
