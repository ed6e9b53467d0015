// Dragging with one finger in the test room: six potatoes carried into the basket count six;
// a second finger drops what is held.

#include <gtest/gtest.h>

#include "app/run/ScriptDriver.h"
#include "platform/scene/Rigidbody.h"
#include "player/DropSensors.h"
#include "player/MoveObect.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

// Every test begins in the Sandbox scene with the view on BasketViewTarget. Teleports and aims are
// followed by plain RunFrames, but a drag needs Frames, which calls BeforeFrame ahead of each
// engine frame so the driver can move its finger on.
class DragIntoBasketTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("Sandbox");
        driver_ = std::make_unique<game::ScriptDriver>(*engine_);
        Apply(game::ScriptTeleport{"BasketViewPoint"});
        RunFrames(15);
        Apply(game::ScriptAim{"BasketViewTarget"});
        RunFrames(2);
    }
    void Apply(game::ScriptAction action) {
        // An empty string means the driver accepted the action. A failed ASSERT leaves only this
        // helper, so the calling test still runs on.
        ASSERT_EQ(driver_->Apply({0, std::move(action), 0}), "");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            driver_->BeforeFrame();
            RunFrames(1);
        }
    }
    std::unique_ptr<game::ScriptDriver> driver_;
};

TEST_F(DragIntoBasketTest, SixPotatoesCarriedIntoTheBasketCountSix) {
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "Potato" + std::to_string(i);
        Apply(game::ScriptDrag{name, "BasketTop", 1.f});
        // At 30 frames a second this is 2.2 s: one for the drag, the rest for the potato to drop
        // in.
        Frames(66);
        Vec3 p = Object(name).transform().position();
        // Checked after each potato, so one that is missed or counted twice is named at once:
        // after Potato3 the count must be exactly 3.
        EXPECT_EQ(game::BasketSensor::objectCounterInBasket, i)
            << name << " ended at " << p.x << ", " << p.y << ", " << p.z;
    }
}

TEST_F(DragIntoBasketTest, ASecondFingerDropsTheHeldObject) {
    Apply(game::ScriptDrag{"Potato1", "BasketTop", 3.f});
    // About 0.67 s into a 3 s drag, so the potato is still held when the second touch arrives.
    Frames(20);
    auto& body = Get<Rigidbody>("Potato1");
    EXPECT_FALSE(body.useGravity) << "held: floats without gravity";
    engine_->Input().QueueTouch({7, TouchPhase::Began, {100.f, 100.f}});
    Frames(1);
    EXPECT_TRUE(body.useGravity);
    EXPECT_FLOAT_EQ(body.drag, 5.f);
}

}  // namespace

namespace {

TEST_F(DragIntoBasketTest, AClothThroughTheLidVanishesIntoTheBoxAndCounts) {
    Apply(game::ScriptTeleport{"ClothViewPoint"});
    RunFrames(15);
    Apply(game::ScriptAim{"ClothViewTarget"});
    RunFrames(2);
    // The nearest cloth: a finger on a farther one would grab whatever covers it.
    Apply(game::ScriptDrag{"Cloth4", "ClothBoxTop", 1.f});
    // Three seconds: one for the drag, two for the cloth to go in and the cap to reach its closed
    // position.
    Frames(90);
    EXPECT_EQ(game::BoxTopSensor::clothCounter, 1);
    EXPECT_FALSE(Object("Cloth4").activeSelf());
    EXPECT_EQ(Object("ClothBoxCap").transform().position(),
              Object("ClothBoxCapClosePos").transform().position());
    // Shoes have a counter of their own, which a cloth must leave alone.
    EXPECT_EQ(game::BoxTopSensor1::shoeCounter, 0);
}

}  // namespace
