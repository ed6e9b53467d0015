// The player in the test room: walking, jumping, the view ray with its label and action button,
// a door turned by the action button, and drinking while standing still.

#include <gtest/gtest.h>

#include "app/run/Script.h"
#include "app/run/ScriptDriver.h"
#include "platform/log/Log.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/DoorController.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using P = game::RigidbodyFirstPersonController;

// Each test starts in the Sandbox scene with the player settled, then acts through scripted aims,
// axis and button input, or a direct StartAction call. Results are read from static names and
// flags, UI objects and transforms. Frames must run between an input and its check, since the
// scene reacts only as it is stepped.
class SandboxPlayerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("Sandbox");
        driver_ = std::make_unique<game::ScriptDriver>(*engine_);
        RunFrames(10);  // settle on the floor
    }
    void Aim(const std::string& name) {
        ASSERT_EQ(driver_->Apply({0, game::ScriptAim{name}, 0}), "");
    }
    P& Player() { return Get<P>("MomCharacterController"); }
    std::unique_ptr<game::ScriptDriver> driver_;
};

TEST_F(SandboxPlayerTest, HoldingForwardForTwoSecondsCoversTenUnitsAlongTheView) {
    const Vec3 start = Player().transform().position();
    const Vec3 view = Player().transform().forward();
    engine_->Input().SetAxis("test", "Vertical", 1.f);
    RunSeconds(2);
    // Projecting the displacement onto the starting view direction leaves out sideways drift.
    const float along = glm::dot(Player().transform().position() - start, view);
    EXPECT_GE(along, 10.f);
    // Two seconds at 8 units a second make 16, plus 0.5 of tolerance.
    EXPECT_LE(along, 2.f * 8.f + 0.5f) << "never faster than the forward speed";
}

TEST_F(SandboxPlayerTest, AJumpLeavesTheGroundAndLands) {
    const float floorY = Player().transform().position().y;
    ASSERT_TRUE(Player().Grounded());
    engine_->Input().PressButton("Jump");
    float highest = floorY;
    // The peak is sampled on every frame for 1.5 s, because the height at the end only shows the
    // landing.
    for (int i = 0; i < 45; ++i) {
        RunFrames(1);
        highest = std::max(highest, Player().transform().position().y);
    }
    EXPECT_GT(highest, floorY + 0.2f);
    EXPECT_NEAR(Player().transform().position().y, floorY, 0.02f);
    EXPECT_TRUE(Player().Grounded());
    EXPECT_FALSE(Player().Jumping());
}

TEST_F(SandboxPlayerTest, LookingAtAUsableObjectNamesItAndShowsTheActionButton) {
    Aim("ToothPaste");
    RunFrames(1);
    EXPECT_EQ(game::DetectObject::detectObjectName, "ToothPaste");
    // The label's blank value is a single space, not an empty string. ToothPaste is detected and
    // gets the button although this name stays blank.
    EXPECT_EQ(P::raycastHitObjectName, " ");
    EXPECT_EQ(Get<UIText>("objectNameText").text(), " ");
    EXPECT_TRUE(Object("ActionButton").activeSelf());
    Aim("WallNorth");
    RunFrames(1);
    // The wall is detected by name too, so the hidden button comes from what the object is, not
    // from the ray finding nothing.
    EXPECT_EQ(game::DetectObject::detectObjectName, "WallNorth");
    EXPECT_FALSE(Object("ActionButton").activeSelf());
}

TEST_F(SandboxPlayerTest, TheActionButtonTurnsTheDoorInViewByAQuarterTurn) {
    Aim("BathRoom");
    RunFrames(1);
    EXPECT_EQ(P::raycastHitObjectName, "BATHROOM");
    EXPECT_EQ(Get<UIText>("objectNameText").text(), "BATHROOM");
    ASSERT_TRUE(Object("ActionButton").activeSelf());
    const Quat before = Object("BathRoom").transform().localRotation();
    Get<P>("MomCharacterController").StartAction();
    RunFrames(1);
    const Quat after = Object("BathRoom").transform().localRotation();
    // Gives the turn relative to the door's own starting axes. The angle comes out positive, so
    // the direction shows in the axis: -90 degrees about +y reads as 90 about -y, hence the check
    // for y below -0.99.
    const Quat turn = glm::inverse(before) * after;
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.f, 0.1f);
    EXPECT_LT(glm::axis(turn).y, -0.99f) << "a turn of -90 degrees about the door's own y";
    EXPECT_TRUE(Get<game::DoorController>("Doors").isBathroomOpen);
    // StartAction raises this flag, and it must be down again once the door has turned.
    EXPECT_FALSE(P::isActionStart);
}

TEST_F(SandboxPlayerTest, DrinkingStartsOnlyOnceThePlayerStandsStill) {
    Aim("Drinkable");
    engine_->Input().SetAxis("test", "Horizontal", 0.3f);
    RunFrames(1);
    // One capture spans both phases, so the count of 1 below covers the whole attempt.
    log::ScopedCapture capture;
    Player().StartAction();
    RunFrames(5);
    EXPECT_FALSE(capture.Contains("Drinking water start")) << "not while steering";
    // StartAction is not called again: the request made while steering stays pending and takes
    // effect once the axis is back at zero.
    engine_->Input().SetAxis("test", "Horizontal", 0.f);
    Aim("Drinkable");
    RunFrames(2);
    EXPECT_EQ(capture.Count("Drinking water start"), 1);
    EXPECT_TRUE(P::isWaterBottleInHand);
    EXPECT_FALSE(P::isActionStart);
}

}  // namespace
