// The level controller's machinery: start-up, score display, the reward cycle, pause, the
// dialogue counter, conversations, highlights, level end, the app-open request and the
// connectivity overlay.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "levels/Level01.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/UIGraphic.h"
#include "player/RigidbodyFirstPersonController.h"
#include "support/AdCallsSpy.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using game::Level01;
using P = game::RigidbodyFirstPersonController;

// A level scene with the controller's UI, an ad manager and a prop to highlight.
constexpr const char* kLevelScene = R"({"objects": [
  {"name": "GameAdManager", "components": [{"type": "AdCallsSpy"}]},
  {"name": "Prop", "components": [{"type": "Renderer"}]},
  {"name": "Marker"}, {"name": "Target", "position": [3, 0, 4]},
  {"name": "Player"},
  {"name": "Level", "components": [{"type": "Level01", "levelIndex": 0,
     "totalScoreTxt": "UI/totalScoreTxt", "RewardPanel": "UI/RewardPanel", "button20": "UI/RewardPanel/button20",
     "rewardBonusBtn": "UI/RewardPanel/rewardBonusBtn", "gemsAnimation": "UI/RewardPanel/gemsAnimation",
     "pausePanel": "UI/pausePanel", "levelEndPanel": "UI/levelEndPanel", "dialoguePanel": "UI/dialoguePanel",
     "nameText": "UI/dialoguePanel/nameText", "dialogueText": "UI/dialoguePanel/dialogueText",
     "checkInternetConnectionPanel": "UI/checkInternetConnectionPanel",
     "checkInternetConnectionPanelPlayer": "UI/checkInternetConnectionPanelPlayer",
     "MomCharacterController": "Player", "mapObjectPoint": "Marker"}]},
  {"name": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "totalScoreTxt", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "score"}]},
    {"name": "RewardPanel", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"name": "button20", "components": [{"type": "RectTransform"}]},
      {"name": "rewardBonusBtn", "components": [{"type": "RectTransform"}]},
      {"name": "gemsAnimation", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "pausePanel", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "levelEndPanel", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "dialoguePanel", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"name": "nameText", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "dialogueText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "checkInternetConnectionPanel", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "checkInternetConnectionPanelPlayer", "active": false, "components": [{"type": "RectTransform"}]}]}]})";

class Level01Test : public testing_support::GameFixture {
protected:
    // Looked up anew on every call, because starting or loading a scene replaces the level object.
    // Do not keep the reference across a load.
    Level01& level() { return Get<Level01>("Level"); }
    Engine& StartLevel() { return Start(kLevelScene); }
};

TEST_F(Level01Test, FreshStartCreatesFullMetersLeavesTheScoreTextAndClearsTheFlags) {
    // Set before the level starts, as if left over from an earlier scene; start-up has to clear
    // them.
    P::isKitchen = P::isActionStart = true;
    P::raycastHitObjectName = "BATHROOM";
    Level01::isRewardAdShown = true;
    Engine& e = StartLevel();
    RunFrames(1);
    // Start-up fills in these meters only where no value is saved; the next test shows that a
    // saved 40 stays 40.
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("WaterLevel"), 534.f);
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("FoodLevel"), 700.f);
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("BabyFoodLevel"), 450.f);
    EXPECT_FALSE(e.Prefs().HasKey("total_score"));
    // With no saved score the label keeps the text of the scene file, although TotalScore itself
    // is 0.
    EXPECT_EQ(Get<UIText>("totalScoreTxt").text(), "score");
    EXPECT_EQ(Level01::TotalScore, 0);
    EXPECT_FALSE(P::isKitchen);
    EXPECT_FALSE(P::isActionStart);
    EXPECT_EQ(P::raycastHitObjectName, "BATHROOM");  // the view name outlives scenes
    EXPECT_FALSE(Level01::isRewardAdShown);
    EXPECT_FALSE(level().isRewardPanelOff);
    EXPECT_TRUE(level().isCradleBlinking);
}

TEST_F(Level01Test, ExistingMetersAreNotResetAndTheSavedScoreIsShown) {
    // The files are spelled out here so that scene 0 can be loaded a second time in the same
    // engine, which keeps its preferences over the load.
    testing_support::GameFiles files{{{"Test", kLevelScene}}, {}};
    Engine& e = Start(files);
    e.Prefs().SetFloat("WaterLevel", 40.f);
    e.Prefs().SetInt("total_score", 130);
    ASSERT_EQ(e.LoadScene(0), "");  // a restart of the level
    RunFrames(1);
    EXPECT_FLOAT_EQ(e.Prefs().GetFloat("WaterLevel"), 40.f);
    EXPECT_EQ(Get<UIText>("totalScoreTxt").text(), "130");
    EXPECT_EQ(Level01::TotalScore, 130);
}

// A press only starts the collection. The score, the gate and the closing of the panel all come 45
// frames later, and the bonus of 40 is paid only if a rewarded ad was reported shown by then.
TEST_F(Level01Test, RewardCycleAddsAfterTheWaitAndOpensTheGate) {
    struct Case {
        const char* how;
        bool rewarded;
        bool adShown;
        int expectedScore;
        int startScore = 100;
    };
    // From the top itself, 20 more must change nothing; from 10 below it, a bonus of 40 would
    // overshoot by 30 and has to stop at the top. Signed overflow would be undefined behaviour, so
    // the sum must be limited before it is stored.
    constexpr int kTop = std::numeric_limits<std::int32_t>::max();
    for (Case c : {Case{"collect 20", false, false, 120}, Case{"ad bonus shown", true, true, 140},
                   Case{"no ad available", true, false, 100},
                   // An edited save at the top of an int: the score stays there, never wraps.
                   Case{"collect 20 at the top", false, false, kTop, kTop},
                   Case{"ad bonus past the top", true, true, kTop, kTop - 10}}) {
        // A new start for each case, so that no panel, score or ad request of the case before is
        // counted again.
        Engine& e = StartLevel();
        e.Prefs().SetInt("total_score", c.startScore);
        RunFrames(1);
        // Opening the panel also switches the player off and closes the gate that the level's
        // steps wait for.
        level().TurnOnRewardPanel();
        EXPECT_TRUE(Object("RewardPanel").activeSelf()) << c.how;
        EXPECT_FALSE(Object("Player").activeSelf()) << c.how;
        EXPECT_FALSE(level().isRewardPanelOff);
        if (c.rewarded)
            level().CollectAdScore40();
        else
            level().CollectScore20();
        EXPECT_TRUE(Object("gemsAnimation").activeSelf());
        // Raised after the press and still counted, so the bonus is decided during the wait and
        // not at the press. Left false, the case stays at 100.
        if (c.adShown) Level01::isRewardAdShown = true;
        // 44 frames and then one more pin the wait to exactly 45.
        RunFrames(44);
        EXPECT_FALSE(level().isRewardPanelOff) << c.how << ": still waiting at 44 frames";
        RunFrames(1);
        EXPECT_TRUE(level().isRewardPanelOff) << c.how;
        EXPECT_EQ(e.Prefs().GetInt("total_score"), c.expectedScore) << c.how;
        EXPECT_FALSE(Object("RewardPanel").activeSelf());
        EXPECT_FALSE(Object("gemsAnimation").activeSelf());
        // The press took both buttons away; they must be back, or the next panel could not be
        // collected.
        EXPECT_TRUE(Object("button20").activeSelf());
        EXPECT_TRUE(Object("rewardBonusBtn").activeSelf());
        // Cleared with the payment, so that one ad cannot pay for a later panel too.
        EXPECT_FALSE(Level01::isRewardAdShown);
        EXPECT_FALSE(Object("Player").activeSelf()) << "the next step wakes the player";
        // Collecting the 20 asks for one interstitial; the way through the rewarded ad asks for
        // none.
        EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").interstitialRequests,
                  c.rewarded ? 0 : 1);
    }
}

TEST_F(Level01Test, OnePanelPaysOnceWhicheverButtonsArePressed) {
    // Both buttons pressed during one collection's wait: the first press takes the panel, the
    // second finds both buttons gone and does nothing, even with a rewarded ad that closed.
    for (bool twentyFirst : {true, false}) {
        SCOPED_TRACE(twentyFirst ? "20 then 40" : "40 then 20");
        Engine& e = StartLevel();
        e.Prefs().SetInt("total_score", 100);
        RunFrames(1);
        level().TurnOnRewardPanel();
        twentyFirst ? level().CollectScore20() : level().CollectAdScore40();
        EXPECT_FALSE(Object("button20").activeSelf());
        EXPECT_FALSE(Object("rewardBonusBtn").activeSelf());
        RunFrames(10);
        // Raised in both orders on purpose: after "20 then 40" a second press that got through
        // would pay as well, and the sum would be 60 instead of 20.
        Level01::isRewardAdShown = true;
        twentyFirst ? level().CollectAdScore40() : level().CollectScore20();
        RunFrames(35);  // the first collection ends here
        EXPECT_TRUE(level().isRewardPanelOff);
        const int paid = e.Prefs().GetInt("total_score") - 100;
        EXPECT_EQ(paid, twentyFirst ? 20 : 40);
        // The next step's panel is not closed by a late second routine.
        level().TurnOnRewardPanel();
        // Longer than a whole wait. A second routine begun at the late press, 10 frames after the
        // first, would end 10 frames into this run, close the new panel and pay again.
        RunFrames(60);
        EXPECT_TRUE(Object("RewardPanel").activeSelf());
        EXPECT_EQ(e.Prefs().GetInt("total_score") - 100, paid);
        EXPECT_TRUE(Object("button20").activeSelf());
        EXPECT_TRUE(Object("rewardBonusBtn").activeSelf());
    }
}

TEST_F(Level01Test, PauseFreezesTheCollectionAndResumeContinuesIt) {
    Engine& e = StartLevel();
    RunFrames(1);
    // The panel was never opened: collecting works without it, and the wait alone is of interest
    // here.
    level().CollectScore20();
    RunFrames(30);
    level().PauseGame();
    EXPECT_EQ(e.Time().timeScale(), 0.f);
    EXPECT_TRUE(Object("pausePanel").activeSelf());
    // More than twice the whole wait, yet none of it counts, because the wait runs on scaled time.
    // The frames that do count are 30 before the pause and 14 + 1 after it, 45 again.
    RunFrames(100);
    EXPECT_FALSE(level().isRewardPanelOff);
    level().ResumeGame();
    EXPECT_EQ(e.Time().timeScale(), 1.f);
    RunFrames(14);
    EXPECT_FALSE(level().isRewardPanelOff);
    RunFrames(1);
    EXPECT_TRUE(level().isRewardPanelOff);
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 20);
}

TEST_F(Level01Test, TheDialogueButtonCountsOncePerFrame) {
    StartLevel();
    RunFrames(1);
    // The counter picks the conversation's line, so two counts in one frame would skip a line
    // unread. The second call in the same frame is ignored, and a new frame lets the button count
    // again.
    level().ButtonCunter();
    level().ButtonCunter();
    EXPECT_EQ(level().counter, 1);
    RunFrames(1);
    level().ButtonCunter();
    EXPECT_EQ(level().counter, 2);
}

TEST_F(Level01Test, AConversationShowsItsLinesAndEndsAtItsEndIndex) {
    StartLevel();
    RunFrames(1);
    // Each line is shown at the counter value it carries, and the talk is over when the counter
    // reaches the end index, here 2, one past the last line.
    const game::Conversation talk{{{0, "Mom", "Good morning!"}, {1, "Dad", "Morning."}}, 2};
    bool done = false;
    // Meant to be called again and again while the talk lasts: it returns false until the end, and
    // the first call opens the panel.
    EXPECT_FALSE(level().Converse(talk, done));
    EXPECT_EQ(Get<UIText>("nameText").text(), "Mom");
    EXPECT_TRUE(Object("dialoguePanel").activeSelf());
    // Set by hand in place of a press, which would need a frame of its own for each count.
    level().counter = 1;
    level().Converse(talk, done);
    EXPECT_EQ(Get<UIText>("dialogueText").text(), "Morning.");
    level().counter = 2;
    // The end is reported twice, as the return value and in the caller's `done`, and the panel
    // closes in the same call.
    EXPECT_TRUE(level().Converse(talk, done));
    EXPECT_TRUE(done);
    EXPECT_FALSE(Object("dialoguePanel").activeSelf());
}

TEST_F(Level01Test, BlinkingPingPongsBetweenTheHighlightColours) {
    StartLevel();
    Renderer& prop = Get<Renderer>("Prop");
    // Green climbs from 0.7 to 1 in 1.5 s and is back at 3 s. The colour follows the clock and not
    // the number of calls, so a single call at each point is enough.
    RunSeconds(1.5);  // the peak
    level().ObjectBlinking(&prop);
    EXPECT_NEAR(prop.color.g, 1.f, 0.03f);
    RunSeconds(1.5);  // back at the start colour
    level().ObjectBlinking(&prop);
    EXPECT_NEAR(prop.color.g, 0.7f, 0.03f);
    // The reset does not depend on the clock: it sets one fixed grey with an alpha of 0, so the
    // comparison can be exact.
    level().ObjectColorReset(&prop);
    EXPECT_EQ(prop.color, Color(0.7f, 0.7f, 0.7f, 0.f));
    // Moves the level's one map marker onto the target; the target itself stays where it is.
    level().MapPointSet(&Object("Target"));
    EXPECT_EQ(Object("Marker").transform().position(), Vec3(3, 0, 4));
}

TEST_F(Level01Test, LevelEndRunsOnceAndUnlocksTheNextLevel) {
    Engine& e = StartLevel();
    // The scene file has index 0. No frame runs after this line, so the steps of level 1 cannot
    // interfere; the index only selects the key to unlock, 1 giving Level02Value.
    level().levelIndex = 1;
    level().LevelEnd(&Object("Prop"));
    // The second call must change nothing: the spy below counts one interstitial and not two.
    level().LevelEnd(&Object("Prop"));
    EXPECT_TRUE(Object("levelEndPanel").activeSelf());
    EXPECT_FALSE(Object("Prop").activeSelf());
    EXPECT_EQ(e.Prefs().GetInt("Level02Value"), 1);
    EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").interstitialRequests, 1);
}

TEST_F(Level01Test, TheAppOpenRequestComesOnceAfterFifteenSecondsPerProcess) {
    Engine& e = StartLevel();
    // The two runs stand on either side of the limit: 14.9 s is too early, and 15.1 s in all is
    // past it.
    RunSeconds(14.9);
    EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").appOpenRequests, 0);
    RunSeconds(0.2);
    EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").appOpenRequests, 1);
    ASSERT_EQ(e.LoadScene(0), "");
    // The reload brings a new spy that counts from 0, so 0 after 20 s means that the second start
    // of the level asked for nothing. What remembers the first request has to outlive the scene.
    RunSeconds(20);
    EXPECT_EQ(Get<testing_support::AdCallsSpy>("GameAdManager").appOpenRequests, 0);
}

TEST_F(Level01Test, OverlaysFollowReachabilityEveryFrame) {
    Engine& e = StartLevel();
    e.Network().SetReachable(false);
    // One frame is enough in both directions, as the level looks at the network in every frame and
    // not just when it starts.
    RunFrames(1);
    EXPECT_TRUE(Object("checkInternetConnectionPanel").activeSelf());
    EXPECT_TRUE(Object("checkInternetConnectionPanelPlayer").activeSelf());
    e.Network().SetReachable(true);
    RunFrames(1);
    EXPECT_FALSE(Object("checkInternetConnectionPanel").activeSelf());
}

TEST(CleaningCheck, PassesFromTheThresholdUpToSpotless) {
    struct Case {
        float reading, threshold;
        bool passes;
    };
    // Every ordered comparison with NaN is false, so a pass has to be written as "reading at or
    // above the threshold". Written as "not below it", a NaN reading would pass.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Case c : {Case{79.9f, 80, false}, Case{80, 80, true}, Case{99.5f, 80, true},
                   Case{100, 80, true}, Case{nan, 80, false}, Case{0, 41, false}}) {
        EXPECT_EQ(Level01::CleaningPasses(c.reading, c.threshold), c.passes)
            << c.reading << " vs " << c.threshold;
    }
}

}  // namespace
