// What a player does under a full-screen ad or overlay in the shipped level 1, seen in the
// world: the app-open ad keeps time running, yet nothing under it walks, turns, drags or rubs;
// and a finger lifted from the pause menu rubs nothing below it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/run/ScriptDriver.h"
#include "levels/Level01.h"
#include "platform/paint/RubToClean.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"
#include "player/DropSensors.h"
#include "player/RigidbodyFirstPersonController.h"
#include "services/GameAdManager.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class OverlayWorldTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("FullPrototypeLevel01");
        ASSERT_NE(engine_->ActiveScene(), nullptr);
        Get<game::Level01>("Level").levelIndex = 0;  // the steps stay still
        RunSeconds(1.0);                             // the ads are loaded
    }
    // Asks the ad manager directly instead of waiting for the level's own request. The check on
    // the time scale matters for the callers: with time stopped, a player standing still would
    // prove nothing about the input.
    void ShowAppOpenAd() {
        game::GameAdManager* ads = game::GameAdManager::_instance().Get();
        ASSERT_NE(ads, nullptr);
        ads->ShowAppOpenAdIfAvailable();
        RunFrames(10);
        ASSERT_NE(engine_->Ads().Overlay(), nullptr);
        ASSERT_EQ(engine_->Ads().Overlay()->format, AdFormat::AppOpen);
        ASSERT_EQ(engine_->Time().timeScale(), 1.f) << "the app-open ad leaves time running";
    }
    // The driver has to act before each frame, so that the touches of a running drag or rub are
    // queued when the frame reads its input.
    void Frames(game::ScriptDriver& driver, int n) {
        for (int i = 0; i < n; ++i) {
            driver.BeforeFrame();
            RunFrames(1);
        }
    }
};

TEST_F(OverlayWorldTest, UnderTheAppOpenAdNothingWalksTurnsDragsOrRubs) {
    auto& player = Get<game::RigidbodyFirstPersonController>("MomCharacterController");
    ShowAppOpenAd();

    // Walk and look.
    const Vec3 at = player.transform().position();
    const Quat facing = player.transform().rotation();
    // Axis values stay set under their source name, so one call drives the whole second that
    // follows. ReleaseSource below ends both before the drag begins.
    engine_->Input().SetAxis("script", "Vertical", 1.f);
    engine_->Input().SetAxis("script", "Mouse X", 5.f);
    RunSeconds(1.0);
    EXPECT_LT(glm::length(player.transform().position() - at), 0.05f) << "walked under the ad";
    // A quaternion and its negative are the same rotation, hence the absolute value. 0.9999 allows
    // a turn of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(player.transform().rotation(), facing)), 0.9999f)
        << "turned under the ad";

    // Drag a potato and rub the fridge.
    engine_->Input().ReleaseSource("script");
    Object("MomCharacterController").SetActive(false);
    Object("potatoDragDropTask").SetActive(true);
    game::ScriptDriver driver(*engine_);
    Frames(driver, 20);
    // The counter is static; set to 0 here, a potato that got into the basket would show as 1.
    game::BasketSensor::objectCounterInBasket = 0;
    const Vec3 potato = Object("Potato1").transform().position();
    ASSERT_EQ(driver.Apply({0, game::ScriptDrag{"Potato1", "BasketTop", 1.f}, 0}), "");
    // The same drag settings and the same 66 frames land an egg in its rack in the level 5 scene
    // test, so a count of 0 here is not for want of time.
    Frames(driver, 66);
    EXPECT_EQ(game::BasketSensor::objectCounterInBasket, 0);
    EXPECT_LT(glm::length(Object("Potato1").transform().position() - potato), 0.05f);
    Object("potatoDragDropTask").SetActive(false);
    Object("fridgeCleaningTask").SetActive(true);
    Frames(driver, 2);
    auto& dirt = Get<RubToClean>("FridgeDirt");
    // The layer's version changes when the dirt is rubbed, so an equal version means that nothing
    // was wiped.
    const auto clean = dirt.Layer().version();
    ASSERT_EQ(driver.Apply({0, game::ScriptRub{"FridgeDirt", 1.f}, 0}), "");
    Frames(driver, 40);
    EXPECT_EQ(dirt.Layer().version(), clean) << "rubbed under the ad";

    // Closed, the same rub cleans.
    ASSERT_TRUE(engine_->Ads().PressClose());
    Frames(driver, 2);
    // The counter-check: the same rub over the same number of frames must now change the layer.
    // Without it, a rub that missed the fridge would pass the check above as well.
    ASSERT_EQ(driver.Apply({0, game::ScriptRub{"FridgeDirt", 1.f}, 0}), "");
    Frames(driver, 40);
    EXPECT_NE(dirt.Layer().version(), clean);
}

TEST_F(OverlayWorldTest, AFingerLiftedFromThePauseMenuRubsNothingBelow) {
    Object("MomCharacterController").SetActive(false);
    Object("fridgeCleaningTask").SetActive(true);
    game::ScriptDriver driver(*engine_);
    Frames(driver, 2);
    auto& dirt = Get<RubToClean>("FridgeDirt");
    // Taken before the pause, so a rub at any point from the menu's opening to its closing would
    // show.
    const auto clean = dirt.Layer().version();
    Get<game::Level01>("Level").PauseGame();
    Frames(driver, 10);
    // The ad lies over the pause menu and would take the finger meant for Resume, so it has to go
    // first.
    ASSERT_TRUE(engine_->Ads().PressClose()) << "the app-open ad the pause asks for";
    Frames(driver, 2);
    ASSERT_TRUE(Object("pausePanel").activeInHierarchy());

    // Down on Resume, a small slide, up: Resume is pressed, and the slide is no rub.
    const Vec2 resume = Get<RectTransform>("ResumeButton").Rect().Center();
    auto& input = engine_->Input();
    // The three phases share one id and get a frame each, so the game sees one finger that goes
    // down, slides 24 units in all and lifts.
    input.QueueTouch({3, TouchPhase::Began, resume});
    Frames(driver, 1);
    input.QueueTouch({3, TouchPhase::Moved, resume + Vec2(12.f, 0.f)});
    Frames(driver, 1);
    input.QueueTouch({3, TouchPhase::Ended, resume + Vec2(24.f, 0.f)});
    // Two frames beyond the one that takes the lift, so that a rub arriving late, once the menu is
    // gone, would still be caught.
    Frames(driver, 3);
    EXPECT_FALSE(Object("pausePanel").activeInHierarchy()) << "Resume was pressed";
    EXPECT_EQ(engine_->Time().timeScale(), 1.f);
    EXPECT_EQ(dirt.Layer().version(), clean) << "the finger of the pause menu rubbed the fridge";
}

}  // namespace
