// Ads through the headless runner in level 1, with the ad service's settings as options: the
// player (a script here, the bot there) collects a reward, watches or closes an ad.

#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "support/RunGame.h"

namespace {

using testing_support::GameRun;
using testing_support::RunHeadless;

// The bot plays up to the first reward panel (shown at 5.5 s), then the script presses
// "Watch ad: 40" and, at `closeAt`, the ad's close (or skip) button.
std::string WatchAdScript(double closeAt = 0, const char* button = nullptr) {
    // The bot is switched off 0.1 s after the panel appears, before it can collect the reward
    // itself, and the tap comes 0.1 s later.
    std::string script =
        "{\"t\":0,\"autoplay\":true}\n{\"t\":5.6,\"autoplay\":false}\n"
        "{\"t\":5.7,\"tap\":\"rewardBonusBtn\"}\n";
    // Without a button no closing tap is written, which suits the runs where no ad opens.
    if (button) script += "{\"t\":" + std::to_string(closeAt) + ",\"tap\":\"" + button + "\"}\n";
    return script;
}

GameRun RunLevel1(std::vector<std::string> extra, double seconds, const std::string& script) {
    std::vector<std::string> args = {"--scene", "FullPrototypeLevel01", "--seconds",
                                     std::to_string(seconds), "--trace"};
    // The caller's options go after the common ones; the trace asked for above supplies the events
    // that the tests read back through Kind.
    args.insert(args.end(), extra.begin(), extra.end());
    return RunHeadless(args, script);
}

double FirstLog(const GameRun& run, const std::string& text) {
    for (const auto& l : run.Kind("log"))
        if (l["text"] == text) return l["t"].get<double>();
    // Run times start at 0, so -1 can't be mistaken for the time of a real line.
    return -1.0;
}

TEST(AdScenario, WatchAdFortyPaysOnceTheRewardedAdClosesAndThePanelCloses) {
    const GameRun run = RunLevel1({}, 14, WatchAdScript(11.5, "AdCloseButton"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.State()["prefs"]["total_score"], 40);
    EXPECT_TRUE(run.Logged("HandleRewardedAdRewarded event received for 40 score"));
    EXPECT_TRUE(run.Logged("HandleRewardedAdClosed event received"));
    bool panelHidden = false;
    for (const auto& l : run.Kind("hidden"))
        panelHidden |= l["object"] == "RewardPanel";
    EXPECT_TRUE(panelHidden);
    // The ad freezes the game when it opens and releases it when it closes, so the first two
    // changes must be 0 and then 1; the size is asserted first because both are indexed.
    const auto scales = run.Kind("timescale");
    ASSERT_GE(scales.size(), 2u);
    EXPECT_EQ(scales[0]["value"], 0.0);
    EXPECT_EQ(scales[1]["value"], 1.0);
}

TEST(AdScenario, ARewardedAdThatFailsToLoadOrShowPaysNothingAndThePanelStillCloses) {
    // The two settings fail at different points, one with no ad to load and one with an ad that
    // won't show, and both have to end the same way.
    for (const char* settings : {"rewarded.fill=0", "rewarded.failShow=1"}) {
        const GameRun run = RunLevel1({"--ads", settings}, 12, WatchAdScript());
        ASSERT_EQ(run.status, 0) << run.err;
        // The key must be missing altogether, since nothing was paid and so no score was ever
        // stored.
        EXPECT_FALSE(run.State()["prefs"].contains("total_score")) << settings;
        EXPECT_FALSE(run.Logged("Ad service: rewarded ad shown")) << settings;
        bool panelHidden = false;
        for (const auto& l : run.Kind("hidden"))
            panelHidden |= l["object"] == "RewardPanel";
        EXPECT_TRUE(panelHidden) << settings;
        EXPECT_TRUE(run.Kind("timescale").empty()) << settings << ": no ad opened";
    }
}

TEST(AdScenario, CollectingTwentyShowsAnInterstitialOnlineAndNothingOffline) {
    for (bool offline : {false, true}) {
        std::vector<std::string> extra = {"--autoplay"};
        if (offline) extra.push_back("--offline");
        const GameRun run = RunLevel1(extra, 12, "");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.State()["prefs"]["total_score"], 20) << "paid either way";
        EXPECT_EQ(run.Logged("Interstitial Ad showing from GameAdManager."), !offline);
        // Online the interstitial stops and restarts the clock, which makes two changes; offline
        // no ad opens and the clock is left alone, while the 20 are paid in both runs.
        EXPECT_EQ(run.Kind("timescale").size(), offline ? 0u : 2u);
    }
}

TEST(AdScenario, TheAppOpenAdComesNoEarlierThanFifteenSecondsIntoTheFirstLevel) {
    // The run lasts 25 s, ten more than the earliest moment allowed, so the ad has time to appear.
    const GameRun run = RunLevel1({"--autoplay"}, 25, "");
    ASSERT_EQ(run.status, 0) << run.err;
    const double shown = FirstLog(run, "Ad service: app-open ad shown");
    // This fails on the -1 of an ad that was not shown, which keeps that case apart from one shown
    // too early.
    ASSERT_GT(shown, 0.0);
    EXPECT_GE(shown, 15.0);
    EXPECT_TRUE(run.Logged("Displayed app open ad"));
}

TEST(AdScenario, BadAdSettingsAreRefusedWithTheKey) {
    const GameRun run = RunLevel1({"--ads", "rewarded.colour=red"}, 1, "");
    // Status 2 marks refused options, and the message has to name the key so that the user can
    // find the mistake.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("rewarded.colour"), std::string::npos) << run.err;
}

TEST(AdScenario, TheAdSettingsFileBesideThePrefsIsReadAndABadOneIsRefused) {
    const auto dir = testing_support::FreshFolder("ads-file");
    // The file has to be in the data folder before the run starts. Turning off the fill removes
    // the interstitial but not the 20 points collected before it.
    testing_support::WriteFile(dir / "ads.json", R"({"interstitial.fill": false})");
    const GameRun quiet = RunLevel1({"--autoplay", "--data-dir", dir.string()}, 12, "");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_FALSE(quiet.Logged("Interstitial Ad showing from GameAdManager."));
    EXPECT_EQ(quiet.State()["prefs"]["total_score"], 20);
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications" / "schedule.json"))
        << "the reminder is kept there";

    // The same file is overwritten with a text where a true or false value belongs. One second
    // without the bot is enough, as the run is refused, and the message must name both the file
    // and the key.
    testing_support::WriteFile(dir / "ads.json", R"({"interstitial.fill": "often"})");
    const GameRun bad = RunLevel1({"--data-dir", dir.string()}, 1, "");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("ads.json"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("interstitial.fill"), std::string::npos) << bad.err;
}

}  // namespace
