// One conversation at a time, in the clinic: the waiting patient's box closes when the player
// walks away from her, and when the reception conversation begins while it is open.

#include <gtest/gtest.h>

#include "app/run/ScriptDriver.h"
#include "player/DIalogueManager.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class OneConversationTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("FullPrototypeLevel04");
        driver_ = std::make_unique<game::ScriptDriver>(*engine_);
        RunFrames(5);
        // Beside the waiting patient, away from the reception desk; her Talk button shows.
        Apply(game::ScriptTeleport{"WaitingPatientDialogue"});
        Frames(10);
        Apply(game::ScriptTap{"TalkToWaitingPatientButton"});
        Frames(3);
        ASSERT_TRUE(Box().IsOpen());
    }
    void Apply(game::ScriptAction action) {
        ASSERT_EQ(driver_->Apply({0, std::move(action), 0}), "");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            driver_->BeforeFrame();
            RunFrames(1);
        }
    }
    game::DIalogueManager& Box() { return Get<game::DIalogueManager>("DialogueBox"); }
    std::unique_ptr<game::ScriptDriver> driver_;
};

TEST_F(OneConversationTest, WalkingAwayFromTheWaitingPatientClosesHerBox) {
    Apply(game::ScriptTeleport{"FPSPlayerPos"});
    Frames(3);
    EXPECT_FALSE(Box().IsOpen());
}

TEST_F(OneConversationTest, TheReceptionConversationClosesAnOpenBox) {
    Apply(game::ScriptTeleport{"medicalReceptionPoint"});
    Frames(3);
    EXPECT_TRUE(Object("dialoguePanel").activeSelf()) << "the reception conversation is on";
    EXPECT_FALSE(Box().IsOpen()) << "two boxes at once";
}

}  // namespace
