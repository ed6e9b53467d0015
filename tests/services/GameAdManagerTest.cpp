// The ad manager on the local ad service, in a small level: what each ad does to the time scale,
// the music, the bonus flag and the score; the faults it must not have; the reminder it arms.

#include "services/GameAdManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "levels/Level01.h"
#include "platform/log/Assert.h"
#include "platform/log/Log.h"
#include "platform/scene/AudioSource.h"
#include "services/BannerAdScript.h"
#include "services/OsExclusion.h"
#include "shared/LevelSignals.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using game::GameAdManager;
using game::Level01;

// A level with its reward panel, the music and the ad manager (levelIndex 0: no script).
std::string LevelScene(const std::string& adFields = "") {
    // `adFields` is pasted straight after the component's type, so a non-empty value must begin
    // with a comma.
    return R"({"objects": [
  {"name": "AudioManager", "components": [{"type": "AudioSource", "clip": "music", "loop": true,
     "playOnAwake": true}, {"type": "AudioManager"}]},
  {"name": "GameAdManager", "components": [{"type": "GameAdManager")" +
           adFields + R"(}]},
  {"name": "Player"},
  {"name": "Level", "components": [{"type": "Level01", "levelIndex": 0,
     "RewardPanel": "UI/RewardPanel", "button20": "UI/RewardPanel/button20",
     "rewardBonusBtn": "UI/RewardPanel/rewardBonusBtn", "gemsAnimation": "UI/RewardPanel/gemsAnimation",
     "pausePanel": "UI/pausePanel", "MomCharacterController": "Player"}]},
  {"name": "UI", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "RewardPanel", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"name": "button20", "components": [{"type": "RectTransform"}]},
      {"name": "rewardBonusBtn", "components": [{"type": "RectTransform"}]},
      {"name": "gemsAnimation", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "pausePanel", "active": false, "components": [{"type": "RectTransform"}]}]}]})";
}

// Gives the tests a level with a score of 100 and its ads loaded. They ask for an ad through the
// level or the manager, wait for the overlay, press its buttons through the engine's ad service,
// and then read the score, the time scale and the panel.
class GameAdManagerTest : public testing_support::GameFixture {
protected:
    Engine& StartLevel(const std::string& adFields = "") {
        Engine& e = Start(LevelScene(adFields));
        // Written on every start, so a test that starts the level in a loop begins each pass from
        // the same score.
        e.Prefs().SetInt("total_score", 100);
        RunFrames(30);  // the SDK is up and every ad has loaded
        return e;
    }
    Level01& level() { return Get<Level01>("Level"); }
    GameAdManager& ads() { return Get<GameAdManager>("GameAdManager"); }
    AudioSource& music() { return Get<AudioSource>("AudioManager"); }
    const AdOverlay* Overlay() { return engine_->Ads().Overlay(); }
    /// Runs frames until an ad overlay is up (at most `limit`); true if one came.
    bool RunUntilAdShows(int limit = 10) {
        // With the network check on, an ad may come up some frames after the call, so the wait is
        // counted in frames. An overlay that is already up costs none.
        for (int i = 0; i < limit && !Overlay(); ++i)
            RunFrames(1);
        return Overlay() != nullptr;
    }
};

TEST_F(GameAdManagerTest, AnInterstitialStopsGameTimeAndTheMusicUntilItIsClosed) {
    Engine& e = StartLevel();
    level().TurnOnRewardPanel();
    level().CollectScore20();
    ASSERT_TRUE(RunUntilAdShows());
    EXPECT_EQ(Overlay()->format, AdFormat::Interstitial);
    // Leaves a few frames for the opening of the ad to be handled before its effects are read.
    RunFrames(3);
    EXPECT_EQ(e.Time().timeScale(), 0.f);
    EXPECT_FALSE(music().isPlaying());
    RunFrames(120);  // the ad is up far longer than the 1.5 s wait
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 100) << "the wait stands still under the ad";
    ASSERT_TRUE(e.Ads().PressClose());
    RunFrames(3);
    EXPECT_EQ(e.Time().timeScale(), 1.f);
    EXPECT_TRUE(music().isPlaying());
    // These 45 frames are 1.5 s of game time, and with the three before them they outlast the
    // wait. Only now are the twenty added to the 100.
    RunFrames(45);
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 120);
    EXPECT_TRUE(level().isRewardPanelOff);
    RunFrames(20);
    // Nothing here asks for another ad: the manager fetches the next interstitial on its own after
    // the close.
    EXPECT_TRUE(ads().interstitialAd && ads().interstitialAd->IsLoaded()) << "the next one loads";
}

TEST_F(GameAdManagerTest, ARewardedAdClosedBeforeTheWaitEndsPaysFortyWatchedOrSkipped) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        log::ScopedCapture log;
        Engine& e = StartLevel();
        level().TurnOnRewardPanel();
        level().CollectAdScore40();
        ASSERT_TRUE(RunUntilAdShows());
        // A watched ad needs just over five seconds before it is closed; one second is enough
        // before the skip.
        RunFrames(skip ? 30 : 151);
        ASSERT_TRUE(skip ? e.Ads().PressSkip() : e.Ads().PressClose());
        RunFrames(60);
        // Both passes go from 100 to 140, so the payment does not hang on the reward event. The
        // log check below shows that a skipped ad never sent one.
        EXPECT_EQ(e.Prefs().GetInt("total_score"), 140);
        EXPECT_FALSE(Object("RewardPanel").activeSelf());
        EXPECT_EQ(log.Contains("HandleRewardedAdRewarded event received for 40 score"), !skip);
        EXPECT_TRUE(log.Contains("HandleRewardedAdClosed event received"));
        EXPECT_EQ(e.Time().timeScale(), 1.f);
    }
}

TEST_F(GameAdManagerTest, AFailedLoadLeavesAPausedGamePausedAndRetriesWithAGrowingDelay) {
    // The settings go into the engine's configuration, so they have to be in place before Start.
    configure = [](EngineConfig& c) {
        c.adSettings.rewarded.fill = false;
        c.adSettings.interstitial.fill = false;
    };
    log::ScopedCapture log;
    Engine& e = Start(LevelScene());
    e.Time().SetTimeScale(0.f);  // paused before the first loads fail
    RunFrames(60);
    // Handling a failed load must not set the time scale back to 1, or it would end a pause it did
    // not begin.
    EXPECT_EQ(e.Time().timeScale(), 0.f);
    // Two seconds of frames have passed and the first delay is only one second, but game time
    // stood still.
    EXPECT_EQ(log.Count("HandleRewardedAdFailedToLoad event received with message: No fill."), 1)
        << "the retry waits in game time";
    e.Time().SetTimeScale(1.f);
    RunFrames(30 * 30);
    // Failures at about 0.7 s, then 1, 2, 4, 8 s later: a handful in 30 s, not one per frame.
    const int failures =
        log.Count("HandleRewardedAdFailedToLoad event received with message: No fill.");
    // Retry delays of 1, 2, 4 and 8 s add up to 15 and fit into the 30 s; the next one of 16 would
    // end past 31. With the first failure that makes about five, and the bounds allow one either
    // way.
    EXPECT_GE(failures, 4);
    EXPECT_LE(failures, 6);
    EXPECT_EQ(ads().interstitialAd, nullptr) << "a failed interstitial is destroyed and let go";
    // The delay doubles with each failure, so the third waits 4 s, and it is capped at 60 s
    // however high the count goes.
    EXPECT_EQ(GameAdManager::RewardedRetryDelay(1), 1.f);
    EXPECT_EQ(GameAdManager::RewardedRetryDelay(3), 4.f);
    EXPECT_EQ(GameAdManager::RewardedRetryDelay(50), 60.f);
}

TEST_F(GameAdManagerTest, AFailedShowPaysNoBonusAndLeavesTheTimeScale) {
    // The ad loads as usual here and fails only when it is to be shown.
    configure = [](EngineConfig& c) { c.adSettings.rewarded.failShow = true; };
    Engine& e = StartLevel();
    level().TurnOnRewardPanel();
    level().CollectAdScore40();
    RunFrames(60);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 100);
    // The panel closes even without a payment, so the player is not left stuck on it.
    EXPECT_FALSE(Object("RewardPanel").activeSelf());
    EXPECT_TRUE(level().isRewardPanelOff);
    // An ad that could not be shown is let go instead of being kept for another try.
    EXPECT_EQ(ads().rewardedAd, nullptr);
}

TEST_F(GameAdManagerTest, OfflineNothingShowsAndTwentyIsStillPaid) {
    Engine& e = Start(LevelScene());
    // Cut off before the first frame runs.
    e.Network().SetReachable(false);
    e.Prefs().SetInt("total_score", 100);
    RunFrames(30);
    level().TurnOnRewardPanel();
    level().CollectScore20();
    // The level asked for an interstitial; these two calls cover the other full-screen formats.
    ads().ShowRewardedAd();
    ads().ShowAppOpenAdIfAvailable();
    RunFrames(60);
    EXPECT_EQ(Overlay(), nullptr);
    // The twenty are paid after the wait whether or not an ad came up, unlike the bonus of forty.
    EXPECT_EQ(e.Prefs().GetInt("total_score"), 120);
    EXPECT_FALSE(game::LevelSignals::rewardAdShown);
}

TEST_F(GameAdManagerTest, AppOpenHandlersRunOncePerEventHoweverOftenItIsAskedFor) {
    log::ScopedCapture log;
    Engine& e = StartLevel();
    ads().ShowAppOpenAdIfAvailable();
    // A second request before the ad is up must not hook up its handlers twice; the counts of one
    // below would then be two.
    ads().ShowAppOpenAdIfAvailable();
    ASSERT_TRUE(RunUntilAdShows());
    RunFrames(3);
    EXPECT_TRUE(ads().isShowingAd);
    ads().ShowAppOpenAdIfAvailable();  // ignored while it is up
    ASSERT_TRUE(e.Ads().PressClose());
    RunFrames(3);
    EXPECT_EQ(log.Count("Displayed app open ad"), 1);
    EXPECT_EQ(log.Count("Closed app open ad"), 1);
    EXPECT_FALSE(ads().isShowingAd);
    EXPECT_EQ(e.Time().timeScale(), 1.f) << "an app-open ad leaves the time scale alone";
}

TEST_F(GameAdManagerTest, WithTheCheckOffARewardedAdShowsWithinTheCall) {
    StartLevel(R"(, "EnableNetworkCheck": false)");
    ads().ShowRewardedAd();
    // No frame runs between the call and this check, so the ad must come up inside ShowRewardedAd
    // itself.
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->format, AdFormat::Rewarded);
}

TEST_F(GameAdManagerTest, AnExcludedSystemGetsNoAdsButStillTheReminder) {
    // The excluded entry is found as a part of this longer description, not by comparing the whole
    // text.
    configure = [](EngineConfig& c) { c.osDescription = "Android OS 8.1.0 / API-27"; };
    StartLevel(R"(, "AdExcludedAndroidAPIVersions": ["", "API-27"])");
    EXPECT_EQ(ads().interstitialAd, nullptr);
    EXPECT_EQ(ads().rewardedAd, nullptr);
    // The exclusion applies to ads alone; the reminder is armed regardless.
    EXPECT_EQ(engine_->Notifications().Status(111), NotificationStatus::Scheduled);

    EXPECT_TRUE(game::OsAllowsAds("Linux 6.1", {"", "API-27"})) << "an empty entry matches nothing";
    EXPECT_FALSE(game::OsAllowsAds("Android OS 8.1.0 / API-27", {"API-27"}));
    EXPECT_TRUE(game::OsAllowsAds("Android OS 8.1.0 / API-27", {"api-27"})) << "case counts";
}

TEST_F(GameAdManagerTest, TheReminderIsArmedOnceAndPushedBackByEveryStart) {
    for (int delay : {15, 0}) {
        SCOPED_TRACE(delay);
        Engine& e = StartLevel(R"(, "NotificationDelayInMinutes": )" + std::to_string(delay));
        NotificationCenter& n = e.Notifications();
        ASSERT_EQ(n.Scheduled().size(), 1u);
        const ScheduledNotification& s = n.Scheduled()[0];
        // A delay of 15 minutes gives 900 s; a delay of 0 is raised to 60 s.
        const std::int64_t seconds = delay > 0 ? delay * 60 : 60;  // never less than a minute
        EXPECT_EQ(s.id, 111);
        EXPECT_EQ(s.channel, "hollin_notification");
        EXPECT_EQ(s.notification.title, "Take care of the Pregnant Mother!");
        EXPECT_EQ(s.notification.text, "Hurry Up And Come to the Pregnant Mom!");
        EXPECT_EQ(s.notification.repeatSeconds, seconds);
        // The two seconds of slack cover the time that has passed since the reminder was armed.
        EXPECT_NEAR(static_cast<double>(s.nextFire - n.Now()), static_cast<double>(seconds), 2.0);
        ASSERT_EQ(n.Channels().size(), 1u);
        EXPECT_EQ(n.Channels()[0].name, "Default Channel for Hollin");
        // `s` refers into the scheduled list, so it is not read again after this point, where the
        // reminder is armed anew.
        ASSERT_EQ(e.LoadScene(0), "");  // the next scene's ad manager arms it again
        RunFrames(2);
        // Still one entry: arming again replaces the earlier reminder and does not add a second.
        EXPECT_EQ(n.Scheduled().size(), 1u);
    }
}

TEST_F(GameAdManagerTest, WorkerThreadEventsTouchGameStateOnlyOnTheMainThread) {
    configure = [](EngineConfig& c) {
        // Ad events now come from a worker thread, whose delays pass in real time; they are cut to
        // fractions of a second to keep the test short.
        c.adDelivery = AdEventQueue::Mode::Worker;
        for (AdFormatSettings* f : {&c.adSettings.interstitial, &c.adSettings.rewarded,
                                    &c.adSettings.appOpen, &c.adSettings.banner})
            f->loadDelaySeconds = 0.05f;
        c.adSettings.initializeDelaySeconds = 0.02f;
        c.adSettings.rewardedSeconds = 0.2f;
    };
    int offMain = 0;
    // Failed engine assertions are counted here, and the test expects none by the end.
    ScopedAssertHook hook([&](const AssertFailure&) { ++offMain; });
    Engine& e = Start(LevelScene());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            RunFrames(1);
            // Frames alone could run through faster than the worker delivers, so each is given 5
            // ms of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    // Waits only as long as needed, and for at most 200 frames, about a second of sleep; the
    // assertion after the loop reports a load that never came.
    for (int i = 0; i < 200 && !(ads().rewardedAd && ads().rewardedAd->IsLoaded()); ++i)
        frames(1);
    ASSERT_TRUE(ads().rewardedAd && ads().rewardedAd->IsLoaded());
    ads().ShowRewardedAd();
    // The overlay appears before its close button does, and a press is only made once the button
    // is visible.
    for (int i = 0; i < 200 && !(Overlay() && Overlay()->closeVisible); ++i)
        frames(1);
    ASSERT_TRUE(e.Ads().PressClose());
    for (int i = 0; i < 200 && !game::LevelSignals::rewardAdShown; ++i)
        frames(1);
    EXPECT_TRUE(game::LevelSignals::rewardAdShown);
    EXPECT_EQ(e.Time().timeScale(), 1.f);
    EXPECT_EQ(offMain, 0);
}

TEST_F(GameAdManagerTest, TheBannerLoadsFiveSecondsInAndGoesWithItsBehaviour) {
    Engine& e =
        Start(R"({"objects": [{"name": "Banner", "components": [{"type": "BannerAdScript"}]}]})");
    RunSeconds(5.0);
    EXPECT_TRUE(e.Ads().VisibleBanners().empty());
    // The load begins at five seconds and takes a moment more, so the banner is looked for at 5.6
    // s.
    RunSeconds(0.6);
    ASSERT_EQ(e.Ads().VisibleBanners().size(), 1u);
    EXPECT_EQ(e.Ads().VisibleBanners()[0]->position(), AdPosition::Top);
    ASSERT_EQ(e.LoadScene(0), "");  // the next scene: the old banner went with its behaviour
    EXPECT_TRUE(e.Ads().VisibleBanners().empty());
    // The new scene's behaviour starts its five-second wait from the beginning.
    RunSeconds(5.6);
    ASSERT_EQ(e.Ads().VisibleBanners().size(), 1u);
    auto& banner = Get<game::BannerAdScript>("Banner");
    banner.DestroyAds();
    EXPECT_EQ(banner.bannerView, nullptr) << "no later load goes into a destroyed view";
    EXPECT_TRUE(e.Ads().VisibleBanners().empty());
}

}  // namespace
