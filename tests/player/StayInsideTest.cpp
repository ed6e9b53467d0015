// Nothing leaves the test room: the player walking into a wall at any angle, the player dropping
// off the landing, a potato dragged at the wall as hard as a finger can.

#include <gtest/gtest.h>

#include "app/run/ScriptDriver.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using P = game::RigidbodyFirstPersonController;

class StayInsideTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("Sandbox");
        RunFrames(10);
    }
    GameObject& Player() { return Object("MomCharacterController"); }
    void Place(Vec3 at, float yaw) {
        Player().transform().SetPosition(at);
        Quat q = AngleAxis(yaw, kUp);
        Player().transform().SetLocalRotation(q);
        Get<P>("MomCharacterController").mouseLook.characterTargetRot = q;
    }
};

TEST_F(StayInsideTest, WalkingIntoAWallForTenSecondsNeverPassesThrough) {
    // The east wall's inner face is at x = 9.9; yaw 90 faces it head on.
    for (float yaw : {90.f, 60.f, 120.f, 30.f, 150.f, 80.f}) {
        Place({8.f, 0.86f, -6.f}, yaw);
        engine_->Input().SetAxis("test", "Vertical", 1.f);
        float furthest = 0.f;
        for (int i = 0; i < 300; ++i) {
            RunFrames(1);
            furthest = std::max(furthest, Player().transform().position().x);
        }
        engine_->Input().SetAxis("test", "Vertical", 0.f);
        RunFrames(5);
        EXPECT_LT(furthest, 9.9f - 0.3f) << "yaw " << yaw;
        EXPECT_GT(Player().transform().position().y, 0.7f) << "yaw " << yaw;
    }
}

TEST_F(StayInsideTest, SteppingOffTheLandingLandsOnTheFloor) {
    Place({-7.f, 2.1f, 8.5f}, 90.f);  // on the landing, facing east, off its edge
    RunFrames(10);
    ASSERT_GT(Player().transform().position().y, 1.9f);
    engine_->Input().SetAxis("test", "Vertical", 1.f);
    float lowest = 10.f;
    for (int i = 0; i < 90; ++i) {
        RunFrames(1);
        lowest = std::min(lowest, Player().transform().position().y);
    }
    EXPECT_GT(lowest, 0.8f);
    EXPECT_NEAR(Player().transform().position().y, 0.85f, 0.03f);
}

TEST_F(StayInsideTest, APotatoFlungAtTheWallStaysInTheRoom) {
    game::ScriptDriver driver(*engine_);
    ASSERT_EQ(driver.Apply({0, game::ScriptTeleport{"BasketViewPoint"}, 0}), "");
    RunFrames(10);
    ASSERT_EQ(driver.Apply({0, game::ScriptAim{"Basket"}, 0}), "");
    RunFrames(2);
    const float startX = Object("Potato1").transform().position().x;

    // Grab the potato, then swing the finger far off the screen's edge in a few frames.
    ASSERT_EQ(driver.Apply({0, game::ScriptDrag{"Potato1", "WallEast", 0.1f}, 0}), "");
    for (int i = 0; i < 90; ++i) {
        driver.BeforeFrame();
        RunFrames(1);
    }
    const Vec3 p = Object("Potato1").transform().position();
    EXPECT_GT(p.x, startX + 3.f) << "the finger carried it towards the wall";
    EXPECT_LT(std::abs(p.x), 9.9f);
    EXPECT_LT(std::abs(p.z), 9.9f);
    EXPECT_GT(p.y, 0.f);
}

}  // namespace

namespace {

TEST_F(StayInsideTest, WalkingUpTheStairsReachesTheLanding) {
    Place({-7.f, 0.86f, 1.5f}, 0.f);  // at the foot of the stairs, facing up them
    RunFrames(5);
    engine_->Input().SetAxis("test", "Vertical", 1.f);
    RunSeconds(2);
    EXPECT_GT(Player().transform().position().y, 1.2f + 0.8f) << "on top of the landing";
    EXPECT_GT(Player().transform().position().z, 6.f);
}

}  // namespace
