// The autoplay bot in the test room, through the inputs a player has: it walks into every
// marked place (around the table, up the stairs) and carries the six potatoes into the basket;
// in-process, it copes with any highlighted object and lets go of what it holds when stopped.

#include <gtest/gtest.h>

#include "app/bot/AutoplayBot.h"
#include "app/run/ScriptDriver.h"
#include "platform/scene/Renderer.h"
#include "support/GameFixture.h"
#include "support/RunGame.h"

namespace {

using testing_support::RunHeadless;

TEST(AutoplayBot, VisitsEveryMarkedPlaceAndFillsTheBasket) {
    auto run = RunHeadless({"--scene", "Sandbox", "--seconds", "60", "--autoplay", "--trace"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& flags = run.State()["flags"];
    for (const char* flag : {"isKitchen", "isNearBedPoint", "isBedroom", "isOnTheStair"})
        EXPECT_EQ(flags[flag], true) << flag;
    EXPECT_EQ(run.State()["objectCounterInBasket"], 6);
    EXPECT_FALSE(run.Kind("bot").empty()) << "the trace says what the bot does";
    // It played: no teleports, so it walked there.
    EXPECT_TRUE(run.Logged("We are in the kitchen."));
}

// The bot in-process on the test room, with the toothpaste (an object at the scene root)
// blinking as a level's highlight makes it.
class BotInTestRoom : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("Sandbox");
        driver_ = std::make_unique<game::ScriptDriver>(*engine_);
        bot_ = std::make_unique<game::AutoplayBot>(*engine_, *driver_);
    }
    void TearDown() override {
        bot_.reset();
        driver_.reset();
        GameFixture::TearDown();
    }
    /// One frame as the runner plays it, with the toothpaste's colour flipped first.
    void BlinkingFrame() {
        auto& paste = Get<engine::Renderer>("ToothPaste");
        blink_ = !blink_;
        paste.color =
            blink_ ? engine::Vec4(1.f, 1.f, 1.f, 1.f) : engine::Vec4(0.3f, 0.6f, 0.95f, 1.f);
        if (bot_) bot_->BeforeFrame();
        driver_->BeforeFrame();
        engine_->Frame(1.f / 30.f);
    }
    engine::Vec3 PlayerPosition() {
        return Object("MomCharacterController").transform().position();
    }

    std::unique_ptr<game::ScriptDriver> driver_;
    std::unique_ptr<game::AutoplayBot> bot_;
    bool blink_ = false;
};

TEST_F(BotInTestRoom, GoesForAHighlightAtTheSceneRoot) {
    ASSERT_EQ(Object("ToothPaste").parent(), nullptr) << "the case needs a root object";
    bool headedForIt = false;
    for (int f = 0; f < 60; ++f) {
        BlinkingFrame();
        headedForIt |= bot_->doing() == "use ToothPaste";
    }
    EXPECT_TRUE(headedForIt) << "last: " << bot_->doing();
}

TEST_F(BotInTestRoom, StoppedBotLeavesThePlayerStill) {
    engine::Input& input = engine_->Input();
    const char* axes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
    auto anyHeld = [&] {
        bool held = false;
        for (const char* a : axes)
            held |= input.GetAxis(a) != 0.f;
        return held;
    };
    for (int f = 0; f < 90 && !anyHeld(); ++f)
        BlinkingFrame();
    ASSERT_TRUE(anyHeld()) << "the bot never pressed anything";
    bot_.reset();
    for (const char* a : axes)
        EXPECT_EQ(input.GetAxis(a), 0.f) << a;
    RunFrames(15);  // the body comes to rest
    const engine::Vec3 before = PlayerPosition();
    const engine::Vec3 view = Object("MainCamera").transform().forward();
    RunSeconds(1.0);
    EXPECT_LT(glm::length(PlayerPosition() - before), 0.01f);
    EXPECT_GT(glm::dot(Object("MainCamera").transform().forward(), view), 0.9999f);
}

}  // namespace
