// The timed chores: each freezes the player, shows its animation for its fixed time in game
// time, then raises its flag and opens the reward panel; pauses lengthen them.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"
#include "platform/scene/Renderer.h"

namespace {

using namespace engine;
using game::Level01;
using game::Level01TestAccess;
using testing_support::P;

using TimedActivitiesTest = testing_support::Level1Fixture;

TEST_F(TimedActivitiesTest, EachChoreShowsItsAnimationForItsTimeThenOpensTheReward) {
    struct Case {
        // A function that hands back the routine to start; it is called once per case, after that
        // case's level has been built.
        Level01TestAccess::RoutineFn (*routine)();
        const char* anim;
        // A pointer to a member and not to a flag's address, because each case builds a new level
        // and the flag must be read from the current one.
        bool Level01::*done;
        double seconds;
        const char* prop;  // whose collider the chore turns off, if any
    };
    const Case cases[] = {
        {Level01TestAccess::BrushTeeth, "motherBrushTeethTask",
         &Level01::isBrushingTeethCompletedStep02, 15, "ToothPaste"},
        {Level01TestAccess::HandWash, "handWashAnimTask", &Level01::isHandWashCompletedStep02, 17,
         "BasinTap"},
        {Level01TestAccess::VegetableCut, "vegetableCuttingAnimTask",
         &Level01::isVegetableCutComplete, 9, "Carrot"},
        {Level01TestAccess::Treadmill, "treadmillTask", &Level01::isTreadmillExeCompleted, 12,
         nullptr},
        {Level01TestAccess::Shower, "showerAnimTask", &Level01::isShowerCompleted, 12, nullptr},
        {Level01TestAccess::FaceWash, "facewashTask", &Level01::isWashingFaceCompleted02, 10,
         nullptr},
        {Level01TestAccess::Perfume, "motherPerfumeTask", &Level01::isPerfumeAppliedSuccess, 10,
         nullptr},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the flags, the reward panel and the hidden player of
        // one chore from passing the checks of the next.
        Start(testing_support::Level1SceneJson(0));  // no script: the chore alone
        RunFrames(1);
        if (c.prop) {
            // The collider is switched on and the prop tinted green first, so the checks below can
            // succeed only if the chore itself turns the one off and restores the other.
            Get<Collider>(c.prop).SetEnabled(true);
            Get<Renderer>(c.prop).color = {0, 1, 0, 1};
        }
        Level01TestAccess::Start(level(), c.routine());
        EXPECT_TRUE(Shown(c.anim)) << c.anim;
        EXPECT_FALSE(Shown("Player")) << c.anim;
        if (c.prop) {
            EXPECT_FALSE(ColliderOn(c.prop)) << c.anim;
            EXPECT_EQ(Get<Renderer>(c.prop).color, level().colorStart) << c.anim;
        }
        // The end is bracketed by a tenth of a second on each side: brushing, at 15 s, must be
        // unfinished at 14.9 s and finished at 15.1 s.
        RunSeconds(c.seconds - 0.1);
        EXPECT_FALSE(level().*c.done) << c.anim << " before its time";
        EXPECT_FALSE(Shown("RewardPanel"));
        RunSeconds(0.2);
        EXPECT_TRUE(level().*c.done) << c.anim;
        EXPECT_FALSE(Shown(c.anim));
        EXPECT_TRUE(Shown("RewardPanel"));
        EXPECT_FALSE(level().isRewardPanelOff);
        EXPECT_FALSE(Shown("Player")) << "the next step wakes the player";
        if (c.prop) {
            EXPECT_FALSE(ColliderOn(c.prop)) << c.anim << ": no longer offered";
        }
    }
}

TEST_F(TimedActivitiesTest, APauseDuringBrushingLengthensItByThePause) {
    StartLevel1();
    // With the talk done and its reward collected, one frame brings the script to the brushing
    // step.
    level().isMorningTalkDone = true;
    level().isRewardPanelOff = true;
    Frames(1);
    Use("ToothPaste");
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(P::isActionStart);
    // Play time is 10 + 4.9 = 14.9 s at the first check, though 19.9 s have been run in all, and
    // 15.1 s at the second; the 5 s of pause must not count.
    Seconds(10);
    level().PauseGame();
    Seconds(5);
    level().ResumeGame();
    Seconds(4.9);
    EXPECT_FALSE(level().isBrushingTeethCompletedStep02) << "15 s of play have not passed";
    Seconds(0.2);
    EXPECT_TRUE(level().isBrushingTeethCompletedStep02);
}

TEST_F(TimedActivitiesTest, TheNextStepWaitsUntilTheRewardIsCollected) {
    StartLevel1();
    level().isMorningTalkDone = true;
    level().isRewardPanelOff = true;
    Frames(1);
    Use("ToothPaste");
    Seconds(15.1);
    // The chore ended with the line above; these extra seconds show that waiting doesn't open the
    // kitchen step or wake the player, which takes the collected reward and one frame for the
    // script to see it.
    Seconds(3);
    EXPECT_FALSE(Shown("kitchenPoint"));
    EXPECT_FALSE(Shown("Player"));
    Collect();
    Frames(1);
    EXPECT_TRUE(Shown("kitchenPoint"));
    EXPECT_TRUE(Shown("Player"));
    EXPECT_EQ(Hint(), "Go to kitchen and finish some chores.");
}

}  // namespace
