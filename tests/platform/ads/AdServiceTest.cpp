// The local ad service: loads fill or fail as its settings say, the overlays count down and
// take their buttons, and events come by frames (headless) or on the worker thread.

#include "platform/ads/AdService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace engine;

/// A service whose main-thread executor is a plain queue the test drains.
struct Fixture {
    // Both callbacks capture this, so a Fixture must stay where it was built and not be copied or
    // moved. The service is declared after posted and online, so both exist before it is made.
    explicit Fixture(AdServiceSettings s = {}, AdEventQueue::Mode mode = AdEventQueue::Mode::Frames)
        : ads(AdService::Make(
              s, mode, [this](std::function<void()> t) { posted.push_back(std::move(t)); },
              [this] { return online; })) {}
    // One frame is 1/30 s, so 15 frames make 0.5 s and 90 make 3 s. Each frame ticks the service
    // first and then runs what was posted.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ads->Tick(1.f / 30.f);
            // The queue is taken out before it runs, so a task may post another without disturbing
            // the loop; the new one waits for the next frame.
            auto now = std::move(posted);
            posted.clear();
            for (auto& t : now)
                t();
        }
    }
    std::vector<std::function<void()>> posted;
    bool online = true;
    std::shared_ptr<AdService> ads;
    std::vector<std::string> events;
};

// Writes each event as one string, in order of arrival, so a test can compare the whole sequence
// at once. The callbacks keep a reference to the list, which must outlive their use. The text of a
// failed show is dropped, while that of a failed load is kept.
AdEvents Recorder(std::vector<std::string>& out) {
    AdEvents e;
    e.loaded = [&out] { out.push_back("loaded"); };
    e.failedToLoad = [&out](const AdError& err) { out.push_back("failedToLoad " + err.message); };
    e.opening = [&out] { out.push_back("opening"); };
    e.failedToShow = [&out](const AdError&) { out.push_back("failedToShow"); };
    e.userEarnedReward = [&out](const Reward& r) {
        out.push_back("reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    };
    e.closed = [&out] { out.push_back("closed"); };
    e.presented = [&out] { out.push_back("presented"); };
    e.dismissed = [&out] { out.push_back("dismissed"); };
    return e;
}

TEST(AdService, AnInterstitialLoadsAfterItsDelayShowsAndClosesOnlyOnceItsCloseButtonIsUp) {
    Fixture f;
    auto ad = f.ads->CreateInterstitial("unit");
    // Set before the load, so that the loaded event has somewhere to go.
    ad->SetEvents(Recorder(f.events));
    ad->LoadAd({});
    f.Frames(14);
    EXPECT_FALSE(ad->IsLoaded()) << "a load takes 0.5 s: 15 frames";
    f.Frames(1);
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    ASSERT_NE(f.ads->Overlay(), nullptr);
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    EXPECT_FALSE(f.ads->PressClose()) << "no close button before 3 s";
    // 89 frames fall just short of the 3 s, and the next one completes them.
    f.Frames(89);
    EXPECT_FALSE(f.ads->Overlay()->closeVisible);
    f.Frames(1);
    EXPECT_TRUE(f.ads->Overlay()->closeVisible);
    EXPECT_TRUE(f.ads->PressClose());
    EXPECT_EQ(f.ads->Overlay(), nullptr);
    // Events arrive through the posted queue, so closed is recorded only after another frame.
    f.Frames(1);
    EXPECT_EQ(f.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
    ad->Show();
    EXPECT_EQ(f.ads->Overlay(), nullptr) << "a closed ad does not show again";
}

TEST(AdService, ARewardedAdPaysAtItsEndAndASkipCloses) {
    struct Case {
        const char* how;
        bool earned;
        int watchFrames;
        bool skip;
        std::vector<std::string> expected;
    };
    // 150 frames are 5 s, long enough for the ad to end and offer its close button. 60 frames are
    // 2 s, when only the skip button works. The last case is watched to the end and still pays
    // nothing, because the reward is switched off in the settings.
    const Case cases[] = {
        {"watched", true, 150, false, {"loaded", "opening", "reward 40 score", "closed"}},
        {"skipped", true, 60, true, {"loaded", "opening", "closed"}},
        {"watched, no reward set", false, 150, false, {"loaded", "opening", "closed"}},
    };
    for (const Case& c : cases) {
        AdServiceSettings s;
        s.rewardEarned = c.earned;
        Fixture f(s);
        auto ad = f.ads->CreateRewarded("unit");
        ad->SetEvents(Recorder(f.events));
        ad->LoadAd({});
        f.Frames(15);
        ad->Show();
        f.Frames(c.watchFrames);
        EXPECT_EQ(f.ads->Overlay()->closeVisible, !c.skip) << c.how;
        // Only the chosen button is pressed; the other call is not made.
        EXPECT_TRUE(c.skip ? f.ads->PressSkip() : f.ads->PressClose()) << c.how;
        f.Frames(1);
        EXPECT_EQ(f.events, c.expected) << c.how;
    }
}

TEST(AdService, NoFillOfflineOrAFailedShowReportFailures) {
    struct Case {
        const char* settings;
        bool online;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"interstitial.fill=0", true, {"failedToLoad No fill."}},
        {"", false, {"failedToLoad No fill."}},
        {"failShow=1", true, {"loaded", "failedToShow"}},
    };
    for (const Case& c : cases) {
        AdServiceSettings s;
        ASSERT_EQ(ApplyAdSettingsText(s, c.settings), "");
        Fixture f(s);
        // The service asks through its callback, so this still takes effect after it has been
        // made.
        f.online = c.online;
        auto ad = f.ads->CreateInterstitial("unit");
        ad->SetEvents(Recorder(f.events));
        ad->LoadAd({});
        f.Frames(15);
        // Called even when the load failed: such a show opens no overlay and adds no event of its
        // own, so the list ends at the failed load.
        ad->Show();
        f.Frames(2);
        EXPECT_EQ(f.ads->Overlay(), nullptr) << c.settings;
        EXPECT_EQ(f.events, c.expected) << c.settings;
    }
}

TEST(AdService, ADestroyedAdReportsNothingMoreAndLeavesTheScreen) {
    Fixture f;
    auto ad = f.ads->CreateInterstitial("unit");
    ad->SetEvents(Recorder(f.events));
    ad->LoadAd({});
    f.Frames(15);
    ad->Show();
    // No frame runs between the show and this call, so the opening event is still waiting and must
    // be dropped with the ad. Only loaded, delivered earlier, stays in the list.
    ad->Destroy();
    f.Frames(2);
    EXPECT_EQ(f.ads->Overlay(), nullptr);
    EXPECT_EQ(f.events, (std::vector<std::string>{"loaded"}));
}

// An app-open ad is handed over by its load callback, with a null error on success, and reports
// presented and dismissed where an interstitial reports opening and closed. The banner needs no
// show call: it is visible as soon as it has loaded.
TEST(AdService, AppOpenAndBannerLoads) {
    Fixture f;
    std::shared_ptr<FullScreenAd> held;
    f.ads->LoadAppOpen("unit", ScreenOrientation::LandscapeLeft, {},
                       [&](std::shared_ptr<FullScreenAd> ad, const AdError* e) {
                           EXPECT_EQ(e, nullptr);
                           held = std::move(ad);
                       });
    auto banner = f.ads->CreateBanner("banner", AdPosition::Top);
    banner->LoadAd({});
    f.Frames(15);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(f.ads->VisibleBanners().size(), 1u);
    // The ad exists only once loaded, so its events are set after that and the list has no loaded
    // entry.
    held->SetEvents(Recorder(f.events));
    held->Show();
    EXPECT_TRUE(f.ads->Overlay()->closeVisible) << "an app-open ad may be closed at once";
    f.ads->PressClose();
    f.Frames(1);
    EXPECT_EQ(f.events, (std::vector<std::string>{"presented", "dismissed"}));
    banner->Destroy();
    EXPECT_TRUE(f.ads->VisibleBanners().empty());
}

// Nothing ticks the service here; the load runs in real time on the worker. The mutex guards the
// two values that the callback writes and the test reads.
TEST(AdService, WorkerModeReportsOnItsOwnThread) {
    Fixture f({}, AdEventQueue::Mode::Worker);
    std::mutex m;
    std::thread::id reportedOn;
    bool loaded = false;
    auto ad = f.ads->CreateInterstitial("unit");
    AdEvents e;
    e.loaded = [&] {
        std::lock_guard lock(m);
        reportedOn = std::this_thread::get_id();
        loaded = true;
    };
    ad->SetEvents(e);
    ad->LoadAd({});
    // Polls for up to 300 times 10 ms, about 3 s, and stops as soon as the load is reported.
    for (int i = 0; i < 300; ++i) {
        {
            // Held only for the look at the flag. Keeping it through the sleep would block the
            // callback that sets the flag.
            std::lock_guard lock(m);
            if (loaded) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(m);
    ASSERT_TRUE(loaded);
    EXPECT_NE(reportedOn, std::this_thread::get_id());
    EXPECT_TRUE(ad->IsLoaded());
}

TEST(AdSettings, KeysValuesAndErrors) {
    AdServiceSettings s;
    // A key without a prefix sets every kind of ad and a prefixed one sets its own kind. fill=0
    // turns all of them off, then rewarded.fill=1 turns rewarded ads back on, and loadDelay=2
    // reaches the banner as well.
    EXPECT_EQ(ApplyAdSettingsText(s, "fill=0, rewarded.fill=1,loadDelay=2,rewardEarned=false"), "");
    EXPECT_FALSE(s.interstitial.fill);
    EXPECT_TRUE(s.rewarded.fill);
    EXPECT_FLOAT_EQ(s.banner.loadDelaySeconds, 2.f);
    EXPECT_FALSE(s.rewardEarned);
    EXPECT_EQ(ApplyAdSettingsJson(s, R"({"appOpen.failShow": true, "rewardedSeconds": 7})"), "");
    EXPECT_TRUE(s.appOpen.failShow);
    EXPECT_FLOAT_EQ(s.rewardedSeconds, 7.f);
    // In turn: a value that is no boolean, a negative delay, an unknown kind of ad, an unknown
    // key, and a key with no value.
    for (const char* bad : {"fill=maybe", "loadDelay=-1", "video.fill=1", "colour=red", "fill"})
        EXPECT_NE(ApplyAdSettingsText(s, bad), "") << bad;
    // The JSON form must be an object, and its values must be plain ones, not arrays.
    EXPECT_NE(ApplyAdSettingsJson(s, "[1]"), "");
    EXPECT_NE(ApplyAdSettingsJson(s, R"({"fill": [1]})"), "");
}

}  // namespace
