// The on-screen controls in the test room: the stick walks, the look pad turns, both at once
// with two fingers, and the jump button jumps.

#include <gtest/gtest.h>

#include "platform/controls/OnScreenControls.h"
#include "platform/ui/RectTransform.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using P = game::RigidbodyFirstPersonController;

// Feeds touches into the engine's input queue and judges the controls by what the player object
// then does: how far it walks, turns and rises. A touch is followed by its finger number, so the
// Began, Moved and Ended of one finger carry the same one, and frames have to run before a queued
// touch shows in the scene. SetUp loads the shipped test room for each test, and the tests measure
// against positions and angles they read themselves, not against fixed places in the room.
class OnScreenControlsTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("Sandbox");
        RunFrames(10);
    }
    Vec2 CenterOf(const std::string& name) { return Get<RectTransform>(name).Rect().Center(); }
    Vec3 PlayerPos() { return Object("MomCharacterController").transform().position(); }
    float Yaw() {
        return ToEulerDegrees(Object("MomCharacterController").transform().rotation()).y;
    }
};

TEST_F(OnScreenControlsTest, PushingTheStickUpWalksForwardAndLettingGoStops) {
    const Vec2 stick = CenterOf("MovementStick");
    // Half the stick's width is the push that counts as full: moved up by this much, the stick
    // must read 1 on y.
    const float radius = Get<RectTransform>("MovementStick").Rect().w / 2.f;
    const Vec3 start = PlayerPos();
    engine_->Input().QueueTouch({0, TouchPhase::Began, stick});
    RunFrames(1);
    engine_->Input().QueueTouch({0, TouchPhase::Moved, stick + Vec2(0.f, radius)});
    RunSeconds(1);
    EXPECT_NEAR(Get<MovementStick>("MovementStick").value().y, 1.f, 1e-4f);
    EXPECT_GT(PlayerPos().z - start.z, 4.f);
    engine_->Input().QueueTouch({0, TouchPhase::Ended, stick + Vec2(0.f, radius)});
    RunSeconds(1);
    // The resting place is read a full second after the finger lifts, so slowing down is not
    // mistaken for walking on.
    const Vec3 stopped = PlayerPos();
    RunSeconds(0.5);
    EXPECT_NEAR(glm::length(PlayerPos() - stopped), 0.f, 0.05f);
}

TEST_F(OnScreenControlsTest, TwoFingersWalkAndLookTogether) {
    const Vec2 stick = CenterOf("MovementStick");
    const Vec2 pad{900.f, 400.f};  // open screen: the look pad
    const Vec3 start = PlayerPos();
    const float yaw0 = Yaw();
    engine_->Input().QueueTouch({0, TouchPhase::Began, stick});
    engine_->Input().QueueTouch({1, TouchPhase::Began, pad});
    RunFrames(1);
    engine_->Input().QueueTouch({0, TouchPhase::Moved, stick + Vec2(0.f, 80.f)});
    for (int i = 1; i <= 10; ++i) {
        // Touch positions are absolute, not steps: the finger goes from 10 to 100 units right of
        // where it landed, 10 more each frame.
        engine_->Input().QueueTouch({1, TouchPhase::Moved, pad + Vec2(10.f * i, 0.f)});
        RunFrames(1);
    }
    EXPECT_GT(glm::length(PlayerPos() - start), 0.5f) << "walked";
    // Adding 360 before the remainder keeps a turn across the wrap positive: from 350 to 20
    // degrees gives 30. A turn of 10 to the left gives 350, which the upper bound below rejects.
    const float turned = std::fmod(Yaw() - yaw0 + 360.f, 360.f);
    EXPECT_GT(turned, 5.f) << "turned right";
    EXPECT_LT(turned, 90.f);
}

TEST_F(OnScreenControlsTest, TheJumpButtonJumps) {
    const float y = PlayerPos().y;
    engine_->Input().QueueTouch({3, TouchPhase::Began, CenterOf("JumpButton")});
    float highest = y;
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        // The peak is kept over all 20 frames, because by the last one the player may already be
        // coming down.
        highest = std::max(highest, PlayerPos().y);
    }
    EXPECT_GT(highest, y + 0.2f);
}

}  // namespace

namespace {

TEST_F(OnScreenControlsTest, AThumbLiftedFromTheStickUnderAnAdStopsTheWalk) {
    const Vec2 stick = CenterOf("MovementStick");
    const float radius = Get<RectTransform>("MovementStick").Rect().w / 2.f;
    engine_->Input().QueueTouch({0, TouchPhase::Began, stick});
    RunFrames(1);
    engine_->Input().QueueTouch({0, TouchPhase::Moved, stick + Vec2(0.f, radius)});
    RunFrames(5);
    // A full-screen ad comes up over the game while the thumb is on the stick, and the thumb
    // lifts to reach its close button.
    auto ad = engine_->Ads().CreateInterstitial("unit");
    ad->LoadAd({});
    RunSeconds(1);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    ASSERT_NE(engine_->Ads().Overlay(), nullptr);
    // The lift happens while the overlay is up. If the stick missed it, finger 0 would still count
    // as held once the ad closes.
    engine_->Input().QueueTouch({0, TouchPhase::Ended, stick + Vec2(0.f, radius)});
    RunSeconds(4);
    ASSERT_TRUE(engine_->Ads().PressClose());
    RunFrames(2);
    EXPECT_EQ(Get<MovementStick>("MovementStick").value(), Vec2(0.f));
    const Vec3 stopped = PlayerPos();
    RunSeconds(1);
    EXPECT_NEAR(glm::length(PlayerPos() - stopped), 0.f, 0.05f) << "no walking on by herself";
}

}  // namespace
