// The review prompt: each start of its scene counts a play one second in; from the fourth play
// on, until a flow has gone through, the rating dialog opens. Any answer there writes "IsRated";
// a request that fails (offline) or a dialog that cannot open writes nothing, so the next play
// asks again.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/review/ReviewDialog.h"
#include "support/GameFixture.h"

namespace {

// The dialog fragment starts with its own comma, so leaving it out still gives valid JSON with the
// manager as the only object. The panel starts inactive, so finding it active later means the
// prompt opened it.
std::string ReviewScene(int trigger = 3, bool withDialog = true) {
    std::string dialog = withDialog ? R"(,
  {"name": "ReviewDialog", "components": [{"type": "ReviewDialog", "panel": "UI/ReviewPanel"}]},
  {"name": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "ReviewPanel", "active": false, "components": [{"type": "RectTransform"}]}]})"
                                    : "";
    return R"({"objects": [{"name": "MyReviewManager", "components": [{"type": "MyReviewManager",
        "ReviewTriggerGamePlayCount": )" +
           std::to_string(trigger) + "}]}" + dialog + "]}";
}

class ReviewPrompt : public testing_support::GameFixture {
protected:
    // Loading the scene already begins the first play, so a test runs time for that one and calls
    // Play only from the second on.
    engine::Engine& StartGame(int trigger = 3, bool withDialog = true) {
        return Start(testing_support::GameFiles{{{"Menu", ReviewScene(trigger, withDialog)}}, {}});
    }
    /// One more play: the scene starts again and runs for `seconds`.
    void Play(double seconds = 1.5) {
        // Index 0 is the only scene in these game files, so this reloads the same one while the
        // stored preferences carry over.
        ASSERT_EQ(engine_->LoadScene(0), "");
        RunSeconds(seconds);
    }
    bool DialogShown() { return Object("ReviewPanel").activeSelf(); }
    int Plays() { return engine_->Prefs().GetInt("TotalGamesPlayed"); }
    // Tests for the key rather than its value, so a write of 0 would count too.
    bool Rated() { return engine_->Prefs().HasKey("IsRated"); }
};

TEST_F(ReviewPrompt, TheFourthPlayOpensTheDialogAndAnAnswerEndsTheAsking) {
    StartGame();
    // With a trigger of 3 the count must exceed it: plays 1 to 3 stay silent and 4 > 3 asks.
    for (int play = 1; play <= 3; ++play) {
        if (play > 1)
            Play();
        else
            RunSeconds(1.5);
        EXPECT_EQ(Plays(), play);
        EXPECT_FALSE(DialogShown()) << "play " << play;
    }
    Play();
    EXPECT_EQ(Plays(), 4);
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(Rated()) << "nothing is written before the player answers";
    Get<engine::ReviewDialog>("ReviewDialog").NotNow();
    RunFrames(2);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(engine_->Prefs().GetInt("IsRated"), 1) << "whatever the answer";
    Play();
    EXPECT_EQ(Plays(), 5) << "plays go on being counted";
    EXPECT_FALSE(DialogShown());
}

TEST_F(ReviewPrompt, AnOfflinePlayWritesNothingAndTheNextOneAsksAgain) {
    engine::Engine& e = StartGame();
    RunSeconds(1.5);
    Play();
    Play();
    // Goes offline just before the play that would ask, so the count reaches 4 with no dialog; the
    // fifth play then asks, as 5 > 3 and no answer is stored.
    e.Network().SetReachable(false);
    Play();
    EXPECT_EQ(Plays(), 4);
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Rated());
    e.Network().SetReachable(true);
    Play();
    EXPECT_TRUE(DialogShown());
    Get<engine::ReviewDialog>("ReviewDialog").Rate(5);
    RunFrames(2);
    EXPECT_TRUE(Rated());
}

TEST_F(ReviewPrompt, ASceneLeftWithinTheSecondCountsNoPlay) {
    StartGame();
    RunSeconds(0.9);
    EXPECT_FALSE(engine_->Prefs().HasKey("TotalGamesPlayed"));
    // The two stays add up to 1.8 s, yet neither reaches a second by itself: the wait starts
    // afresh with each load.
    Play(0.9);
    EXPECT_FALSE(engine_->Prefs().HasKey("TotalGamesPlayed"));
    Play();
    EXPECT_EQ(Plays(), 1);
}

TEST_F(ReviewPrompt, ACountAtTheTopOfAnIntStaysThere) {
    engine::Engine& e = StartGame();
    // One more play would overflow a signed 32-bit count; held at the maximum, it is still above
    // the trigger and the dialog opens.
    e.Prefs().SetInt("TotalGamesPlayed", std::numeric_limits<std::int32_t>::max());
    Play();
    EXPECT_EQ(Plays(), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(DialogShown());
}

TEST_F(ReviewPrompt, ATriggerOfZeroAsksOnTheFirstPlay) {
    StartGame(0);
    RunSeconds(1.5);
    EXPECT_TRUE(DialogShown());
}

TEST_F(ReviewPrompt, NoDialogToShowIsAFailedFlowThatWritesNothing) {
    // Trigger 0 makes both plays ask (1 > 0, 2 > 0), so the flow fails twice while the count goes
    // on.
    StartGame(0, /*withDialog=*/false);
    RunSeconds(1.5);
    Play();
    EXPECT_EQ(Plays(), 2);
    EXPECT_FALSE(Rated());
}

}  // namespace
