// Levels 2 and 3: the baby's meter before the steps, the gate closed through the exercise, the
// face wash during the shower, and the cleaning thresholds of the oven, the television and the
// commode.

#include <gtest/gtest.h>

#include <cmath>

#include "levels/Level1Fixture.h"
#include "player/DropSensors.h"

namespace {

using namespace engine;
using testing_support::P;

// Adds two helpers to the shared level fixture: one finds the reading at which a cleaning task
// passes, the other checks which object the map marker points to.
class Level23ScriptTest : public testing_support::Level1Fixture {
protected:
    /// Rubs the task seen by `cam` until `done` goes up; returns the readings before and at it.
    std::pair<float, float> RubUntil(const std::string& cam, const bool& done) {
        // `at` starts as NaN on purpose. A comparison with NaN is false, so if the task never
        // passes, the callers' EXPECT_GE(at, ...) fails instead of accepting a made-up number.
        float before = 0.f, at = NAN;
        RubRowByRow(cam, [&] {
            // Checked before `before` is updated, so the passing reading cannot slip into it.
            // `done` is a reference to the level's own flag, so each call sees its current value.
            if (done) {
                at = level().percentage;
                return true;
            }
            // A reading that is not yet a finite number is skipped; otherwise a NaN could be
            // returned as the last value before the pass.
            if (std::isfinite(level().percentage)) before = level().percentage;
            return false;
        });
        return {before, at};
    }
    void MarkerOn(const std::string& name) {
        EXPECT_EQ(Object("mapObjectPoint").transform().position(),
                  Object(name).transform().position())
            << "the marker is not on " << name;
    }
};

TEST_F(Level23ScriptTest, TheBabyMeterRunsInBothLevels) {
    for (int levelIndex : {2, 3}) {
        Engine& e = StartLevel(levelIndex);
        Seconds(2);
        // The meter starts at 450 and loses about one a second, so two seconds leave 448. The
        // tolerance absorbs the odd frame of drain.
        EXPECT_NEAR(e.Prefs().GetFloat("BabyFoodLevel"), 448.f, 0.1f) << "level " << levelIndex;
        EXPECT_TRUE(Shown("babyFoodLevelSlider"));
    }
}

TEST_F(Level23ScriptTest, Level2MangoesThenTheExerciseKeepsTheGateShutWithNoPanel) {
    StartLevel(2);
    Frames(1);
    EXPECT_EQ(Hint(), "Go to kitchen and finish some chores.");
    EXPECT_TRUE(Shown("kitchenPoint") && Shown("directionArrowKitchen"));
    P::isKitchen = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Grab the mangoes and put them in the basket.");
    EXPECT_TRUE(Shown("mangoDragDropTask") && !Shown("Player"));
    // The mangoes are counted by the same sensor, and to the same six, as the level-1 baskets.
    game::BasketSensor::objectCounterInBasket = 6;
    Frames(1);
    EXPECT_TRUE(Shown("RewardPanel") && !Shown("mangoDragDropTask"));
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the corridor and do some exercise on treadmill.");
    EXPECT_TRUE(Shown("treadmillPoint"));
    P::isTreadmillPoint = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Start exercise on treadmill.");
    EXPECT_TRUE(Shown("treadmillTask"));
    // Brackets the end of the exercise: at 11.8 seconds the reward is still missing, and at 11.8 +
    // 0.3 = 12.1 it is up.
    Seconds(11.8);
    EXPECT_FALSE(level().isRewardPanelOff);
    EXPECT_FALSE(Shown("RewardPanel")) << "the gate is shut with no panel up";
    Seconds(0.3);
    EXPECT_TRUE(Shown("RewardPanel"));
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the bathroom and take shower.");
}

TEST_F(Level23ScriptTest, Level2FaceWashBlinksThroughTheShowerAndThePerfumeHintComesAtOnce) {
    Engine& e = StartLevel(2);
    game::Level01& l = level();
    // The steps before the shower are marked done by hand, and the open reward gate lets the
    // script go on, so the first frame can start the bath.
    l.isLevel02EggTaskPointGone = l.isLevel02MangoArrangeComplete = true;
    l.isGoneToNearTreadmill = l.isTreadmillExeCompleted = l.isRewardPanelOff = true;
    // Moved to a spot of its own, so that the marker check below proves the marker followed this
    // object.
    Object("FaceWash").transform().SetPosition({5, 0, 5});
    P::isBathPoint = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Taking a bath.");
    EXPECT_TRUE(Shown("showerAnimTask"));
    Seconds(6);
    EXPECT_TRUE(ColliderOn("FaceWash")) << "due already during the shower";
    MarkerOn("FaceWash");
    // Together with the six seconds above this makes 12.1, enough for the shower to finish.
    Seconds(6.1);
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Wash your face using facewash.");
    Use("FaceWash");
    // No frame or wait stands between the use and this check: the hint already names the perfume
    // while the face wash task is still on screen.
    EXPECT_EQ(Hint(), "Pick the perfume and use it.");
    EXPECT_TRUE(Shown("facewashTask") && !Shown("Player"));
    EXPECT_FALSE(ColliderOn("FaceWash"));
    EXPECT_TRUE(ColliderOn("Perfume"));
    Seconds(10.1);
    Collect();
    Frames(1);
    EXPECT_TRUE(Shown("Player"));
    Use("Perfume");
    EXPECT_EQ(Hint(), "Perfume Applying.");
    Seconds(10.1);
    EXPECT_TRUE(l.isPerfumeAppliedSuccess && Shown("RewardPanel"));
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Open the fridge door.");
    // Shower, face wash and perfume at 20 points each make 60.
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 60);
}

TEST_F(Level23ScriptTest, Level2EndsWhenTheOvenIsCleanAtSeventySixWithNoReward) {
    Engine& e = StartLevel(2);
    game::Level01& l = level();
    // Each flag of the earlier steps is raised, up to the served food, so that the oven is the
    // next thing due.
    l.isLevel02EggTaskPointGone = l.isLevel02MangoArrangeComplete = true;
    l.isGoneToNearTreadmill = l.isTreadmillExeCompleted = l.isShowerStarted = true;
    l.isShowerCompleted = l.isWashingFaceCompleted = l.isWashingFaceCompleted02 = true;
    l.isPerfumeApplied = l.isPerfumeAppliedSuccess = l.isFoodHeatedAndServedSuccess = true;
    l.isRewardPanelOff = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the kitchen and clean the oven.");
    P::isOvenCleaningPoint = true;
    Frames(1);
    EXPECT_TRUE(Shown("ovenCleaningTask") && !Shown("ovenCleaningPoint") && !Shown("Player"));
    const auto [before, at] = RubUntil("OvenCam", l.isInKitchenPointForOvenCleaning);
    EXPECT_LT(before, 76.f);
    EXPECT_GE(at, 76.f);
    // Being under 80 shows that the oven has its own limit. It also needs fine strokes: a row that
    // cleaned more than four points at once could jump over the whole range.
    EXPECT_LT(at, 80.f) << "passes below the fridge's 80";
    EXPECT_EQ(Hint(), "Go to the kitchen and clean the oven.") << "the hint stays";
    // Checked with no frame in between: the end panel comes up along with the passing reading, in
    // place of a reward.
    EXPECT_TRUE(Shown("levelEndPanel"));
    EXPECT_FALSE(Shown("ovenCleaningTask") || Shown("RewardPanel"));
    EXPECT_EQ(e.Prefs().GetInt("Level03Value"), 1);
}

TEST_F(Level23ScriptTest, Level3CleansTheTvAtFortyOneThenTheHandsThenTheCommodeAtFortySix) {
    StartLevel(3);
    game::Level01& l = level();
    l.isDvdPlayTaskDone = l.isRewardPanelOff = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Now clean the TV.");
    P::isTVcleaningPoint = true;
    Frames(1);
    EXPECT_EQ(Hint(), "TV is cleaning.");
    // Not const, unlike in the oven test, because the same two names are filled again for the
    // commode.
    auto [before, at] = RubUntil("TvCam", l.isTVCleanDone);
    EXPECT_LT(before, 41.f);
    EXPECT_GE(at, 41.f);
    // Below the commode's 46, so the two limits cannot have been swapped unnoticed.
    EXPECT_LT(at, 46.f);
    // The reward and the removal of the task are checked one frame after the flag goes up.
    Frames(1);
    EXPECT_TRUE(Shown("RewardPanel") && !Shown("tvCleaningTask"));
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the bathroom and wash your hand.");
    EXPECT_TRUE(ColliderOn("BasinTap"));
    Use("BasinTap");
    EXPECT_EQ(Hint(), "Washing hand");
    EXPECT_FALSE(Shown("directionArrowBathroom"));
    Seconds(17.1);
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Now clean the commode");
    P::isCommodeCleaningPoint = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Commode is cleaning.");
    // std::tie writes the new pair into the existing names, replacing the television's readings.
    std::tie(before, at) = RubUntil("CommodeCam", l.isCommodeCleaningDone01);
    EXPECT_LT(before, 46.f);
    EXPECT_GE(at, 46.f);
    Frames(1);
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the bathroom and take shower.");
    P::isBathPoint = true;
    Frames(1);
    EXPECT_EQ(Hint(), "Taking a bath.");
    // Level 2 enables the face wash during this same bath; here the shower leads on to the phone
    // instead.
    EXPECT_FALSE(ColliderOn("FaceWash")) << "no face wash in this level";
    Seconds(12.1);
    Collect();
    Frames(1);
    EXPECT_EQ(Hint(), "Go to the bedroom and pick the phone from table.");
}

}  // namespace
