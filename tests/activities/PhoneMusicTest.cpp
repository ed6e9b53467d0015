// Music on the phone: the phone from the bedroom table to the bed, the music panel, and the
// reward whose collection ends level 3.

#include <gtest/gtest.h>

#include "levels/Level1Fixture.h"

namespace {

using namespace engine;
using testing_support::P;

class PhoneMusicTest : public testing_support::Level1Fixture {
protected:
    /// Level 3 right after the shower's reward.
    Engine& StartAtPhone() {
        Engine& e = StartLevel(3);
        game::Level01& l = level();
        // Raising the flags of the earlier level 3 steps lets the script reach the phone step
        // within the single frame run below.
        l.isDvdPlayTaskDone = l.isTVCleanDone = l.isTVCleanDoneState02 = true;
        l.isHandWashCompletedStep01 = l.isHandWashCompletedStep02 = true;
        l.isCommodeCleaningDone01 = l.isCommodeCleaningDone02 = true;
        l.isShowerStarted = l.isShowerCompleted = l.isRewardPanelOff = true;
        Frames(1);
        return e;
    }
};

TEST_F(PhoneMusicTest, PhoneToTheBedOpensTheMusicAndItsRewardEndsTheLevel) {
    Engine& e = StartAtPhone();
    EXPECT_EQ(Hint(), "Go to the bedroom and pick the phone from table.");
    EXPECT_TRUE(ColliderOn("Mobile"));
    // The phone is moved to a place of its own and the marker gets one frame to follow, so the
    // later comparison is with this table and not with a default position.
    Object("Mobile").transform().SetPosition({3, 0, 4});
    Frames(1);
    const Vec3 table = Object("mapObjectPoint").transform().position();
    Use("Mobile");
    EXPECT_TRUE(Shown("mobileOnhand") && !Shown("Mobile") && Shown("MobileTapPoint"));
    Seconds(1);
    EXPECT_EQ(Hint(), "Seat on bed and listen music.");
    EXPECT_EQ(Object("mapObjectPoint").transform().position(), table)
        << "the marker stays on the phone's table while it is carried";
    // Setting the flag stands in for the tap at the bed; the level acts on it in the next frame.
    P::isMobileTapPoint = true;
    Frames(1);
    EXPECT_TRUE(Shown("mobileMusicPlayPanel"));
    EXPECT_FALSE(Shown("Player") || Shown("mobileOnhand") || Shown("MobileTapPoint"));
    // With the panel up, isMobileMusicPlaying is already down, so it doesn't tell whether the
    // panel is open. isRewardPanelOff is down too, and the level end has to wait until the reward
    // is collected.
    EXPECT_FALSE(level().isMobileMusicPlaying || level().isRewardPanelOff);
    // Time alone must not end the music: the reward comes from the close call, without another
    // frame, and the level end from collecting it.
    Seconds(2);
    EXPECT_FALSE(Shown("levelEndPanel") || Shown("RewardPanel"));
    level().CloseMobileMusicPanel();
    EXPECT_FALSE(Shown("mobileMusicPlayPanel"));
    EXPECT_TRUE(Shown("RewardPanel"));
    Collect();
    Frames(1);
    EXPECT_TRUE(Shown("levelEndPanel"));
    EXPECT_EQ(e.Prefs().GetInt("Level04Value"), 1);
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 20);
}

TEST_F(PhoneMusicTest, TheCloseButtonDoesNothingWhileNoMusicPanelIsUp) {
    StartAtPhone();
    // isRewardPanelOff was raised in the setup and has to stay so; a reward opened here would pay
    // for music that was never started.
    level().CloseMobileMusicPanel();
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_TRUE(level().isRewardPanelOff);
}

}  // namespace
