/*
 * Acts as an ad network that serves house ads: loading settles an ad as loaded or failed, Show
 * puts up the single overlay, Tick advances it, and Close takes it down. Results travel through
 * events_, mostly by way of Report, so no handler runs inside the call that caused it. Each step
 * goes through Move, which names the state the ad must be in, and a refused move ends the step
 * without its usual event. The overlay and the shown counter have no lock and belong to the main
 * thread; the banner list has its own mutex.
 */
#include "platform/ads/AdService.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

namespace {

constexpr float kShowEventSeconds = 0.f;  // opening / presented: in the next frame
const Reward kHouseReward{40.0, "score"};
const AdValue kHousePaid{"USD", 0};

}  // namespace

std::shared_ptr<AdService> AdService::Make(AdServiceSettings settings, AdEventQueue::Mode mode,
                                           Executor mainThread, std::function<bool()> online) {
    // The constructor is private, so make_shared cannot reach it. Shared ownership is required
    // because the ads are given weak_from_this().
    return std::shared_ptr<AdService>(
        new AdService(settings, mode, std::move(mainThread), std::move(online)));
}

AdService::AdService(AdServiceSettings settings, AdEventQueue::Mode mode, Executor mainThread,
                     std::function<bool()> online)
    : settings_(settings),
      mainThread_(std::move(mainThread)),
      online_(std::move(online)),
      events_(mode) {}

AdService::~AdService() {
    // Queued tasks capture this, so the worker must have ended before any member is destroyed. The
    // queue's own destructor calls Stop again, which then finds nothing to join.
    events_.Stop();
}

const AdFormatSettings& AdService::FormatSettings(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return settings_.interstitial;
        case AdFormat::Rewarded:
            return settings_.rewarded;
        case AdFormat::AppOpen:
            return settings_.appOpen;
        case AdFormat::Banner:
            return settings_.banner;
    }
    // Reached only by a value outside the four enumerators.
    return settings_.interstitial;
}

void AdService::Initialize(std::function<void()> onComplete) {
    events_.After(settings_.initializeDelaySeconds, [this, done = std::move(onComplete)] {
        // Set before the callback, so IsInitialized() is already true inside it. The flag is
        // atomic because in Worker mode this runs on the worker thread.
        initialized_.store(true);
        if (done) done();
    });
}

void AdService::ExecuteInUpdate(std::function<void()> task) {
    // Without an executor, or with an empty task, the call does nothing.
    if (mainThread_ && task) mainThread_(std::move(task));
}

std::shared_ptr<FullScreenAd> AdService::CreateInterstitial(std::string unitId) {
    return std::make_shared<FullScreenAd>(AdFormat::Interstitial, std::move(unitId),
                                          weak_from_this());
}

std::shared_ptr<FullScreenAd> AdService::CreateRewarded(std::string unitId) {
    return std::make_shared<FullScreenAd>(AdFormat::Rewarded, std::move(unitId), weak_from_this());
}

std::shared_ptr<BannerView> AdService::CreateBanner(std::string unitId, AdPosition position) {
    auto banner = std::make_shared<BannerView>(std::move(unitId), position, weak_from_this());
    std::lock_guard lock(bannersMutex_);
    // Destroyed banners leave the list here, when the next one is created; until then the list
    // keeps them alive.
    std::erase_if(banners_,
                  [](const auto& b) { return b->state() == BannerView::State::Destroyed; });
    banners_.push_back(banner);
    return banner;
}

void AdService::Report(const std::shared_ptr<FullScreenAd>& ad, float seconds,
                       std::function<void(FullScreenAd&, const AdEvents&)> report) {
    // The queue holds the ad weakly, so a pending report does not prolong its life. Destruction is
    // checked when the report runs, not when it is queued, so an ad destroyed in between stays
    // silent.
    events_.After(seconds, [weak = std::weak_ptr<FullScreenAd>(ad), report = std::move(report)] {
        auto held = weak.lock();
        if (!held || held->IsDestroyed()) return;
        report(*held, held->Events());
    });
}

void AdService::Load(const std::shared_ptr<FullScreenAd>& ad) {
    const AdFormatSettings& f = FormatSettings(ad->format());
    // Whether the load fills is settled now: losing the network during the delay does not change
    // the result. The ad is expected to be in Loading already.
    const bool fills = f.fill && Online();
    Report(ad, f.loadDelaySeconds, [fills](FullScreenAd& a, const AdEvents& ev) {
        if (fills) {
            if (!a.Move(FullScreenAd::State::Loading, FullScreenAd::State::Loaded)) return;
            if (ev.loaded) ev.loaded();
        } else {
            if (!a.Move(FullScreenAd::State::Loading, FullScreenAd::State::FailedToLoad)) return;
            if (ev.failedToLoad) ev.failedToLoad({"No fill."});
        }
    });
}

void AdService::LoadAppOpen(
    std::string unitId, ScreenOrientation, const AdRequest&,
    std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)> done) {
    auto ad =
        std::make_shared<FullScreenAd>(AdFormat::AppOpen, std::move(unitId), weak_from_this());
    ad->Set(FullScreenAd::State::Loading);
    const bool fills = settings_.appOpen.fill && Online();
    // The service holds the ad until it is handed over (or dropped with the error).
    events_.After(settings_.appOpen.loadDelaySeconds, [ad, fills, done = std::move(done)] {
        if (!done) return;
        // After a fill, Move can fail only because the ad has left Loading during the delay, which
        // is why the error below then speaks of a destroyed ad. Once this task is gone, the
        // callback's copy is what keeps the ad alive.
        if (fills && ad->Move(FullScreenAd::State::Loading, FullScreenAd::State::Loaded)) {
            done(ad, nullptr);
        } else {
            const AdError error{fills ? "The ad was destroyed." : "No fill."};
            // The error lives on this stack frame, so the callback must copy whatever it wants to
            // keep.
            done(nullptr, &error);
        }
    });
}

void AdService::Show(const std::shared_ptr<FullScreenAd>& ad) {
    const bool appOpen = ad->format() == AdFormat::AppOpen;
    // Only one overlay can be up. A refused ad ends in FailedToShow rather than going back to
    // Loaded, so the same load cannot be shown later.
    if (overlay_ || FormatSettings(ad->format()).failShow) {
        if (!ad->Move(FullScreenAd::State::Loaded, FullScreenAd::State::FailedToShow)) return;
        const AdError error{overlay_ ? "Another ad is showing." : "The ad failed to show."};
        Report(ad, kShowEventSeconds, [appOpen, error](FullScreenAd&, const AdEvents& ev) {
            // App-open ads report through handlers of their own (failedToPresent, presented,
            // dismissed); the other formats use failedToShow, opening and closed.
            if (appOpen && ev.failedToPresent) ev.failedToPresent(error);
            if (!appOpen && ev.failedToShow) ev.failedToShow(error);
        });
        return;
    }
    if (!ad->Move(FullScreenAd::State::Loaded, FullScreenAd::State::Showing)) return;
    const HouseAd& house = HouseAdAt(shownCount_);
    // seconds starts at 0. The close button is there from the first frame for app-open ads, and
    // for interstitials whose delay is 0; otherwise Tick turns it on.
    overlay_ = AdOverlay{.format = ad->format(),
                         .ad = ad,
                         .closeVisible = ad->format() == AdFormat::AppOpen ||
                                         (ad->format() == AdFormat::Interstitial &&
                                          settings_.interstitialCloseAfterSeconds <= 0.f),
                         .houseAd = shownCount_,
                         .title = house.title,
                         .body = house.body};
    // Counts only ads that were really shown, so a failed show does not skip a house ad in the
    // rotation.
    ++shownCount_;
    log::Info(std::string("Ad service: ") + ToString(ad->format()) + " ad shown");
    Report(ad, kShowEventSeconds, [appOpen](FullScreenAd&, const AdEvents& ev) {
        if (!appOpen) {
            if (ev.opening) ev.opening();
            return;
        }
        if (ev.presented) ev.presented();
        if (ev.impressionRecorded) ev.impressionRecorded();
        if (ev.paid) ev.paid(kHousePaid);
    });
}

void AdService::Destroyed(const FullScreenAd& ad) {
    // The overlay goes at the next Tick.
    if (overlay_ && overlay_->ad.lock().get() == &ad) overlay_->ad.reset();
}

void AdService::LoadBanner(const std::shared_ptr<BannerView>& banner) {
    const bool fills = settings_.banner.fill && Online();
    events_.After(
        settings_.banner.loadDelaySeconds, [weak = std::weak_ptr<BannerView>(banner), fills] {
            // A banner that has left Loading in the meantime, for instance by being destroyed, is
            // not meant to be brought back, hence the named start state.
            if (auto b = weak.lock())
                b->Move(BannerView::State::Loading,
                        fills ? BannerView::State::Loaded : BannerView::State::FailedToLoad);
        });
}

std::vector<std::shared_ptr<BannerView>> AdService::VisibleBanners() const {
    std::vector<std::shared_ptr<BannerView>> out;
    std::lock_guard lock(bannersMutex_);
    for (const auto& b : banners_) {
        // The caller gets shared pointers, so the banners stay valid after the lock is released.
        if (b->IsVisible()) out.push_back(b);
    }
    return out;
}

void AdService::Tick(float unscaledSeconds) {
    // Events come first, so an ad shown by a handler in this Tick already counts this frame's
    // time.
    events_.Tick();
    if (!overlay_) return;
    if (overlay_->ad.expired()) {
        // No closed or dismissed event goes out on this path.
        overlay_.reset();  // its ad was destroyed while up
        return;
    }
    overlay_->seconds += std::max(0.f, unscaledSeconds);
    // Summed frame times can end just short of the limit; with the margin, 2.9999995 s counts as
    // 3.
    const double t = overlay_->seconds + 1e-6;
    if (overlay_->format == AdFormat::Interstitial && t >= settings_.interstitialCloseAfterSeconds)
        overlay_->closeVisible = true;
    if (overlay_->format == AdFormat::Rewarded && !overlay_->rewardReached &&
        t >= settings_.rewardedSeconds) {
        // Latched so that the reward is reported once. With rewardEarned off, the ad still runs to
        // its end and can be closed, but pays nothing.
        overlay_->rewardReached = true;
        overlay_->closeVisible = true;
        if (settings_.rewardEarned) {
            if (auto ad = overlay_->ad.lock())
                Report(ad, 0.f, [](FullScreenAd&, const AdEvents& ev) {
                    if (ev.userEarnedReward) ev.userEarnedReward(kHouseReward);
                });
        }
    }
}

void AdService::Close() {
    // Needs an overlay, which both callers check. The ad is locked before the reset because the
    // overlay holds the pointer to it. The overlay is gone before the event is queued, so a closed
    // handler can show the next ad.
    auto ad = overlay_->ad.lock();
    overlay_.reset();
    if (!ad) return;
    ad->Move(FullScreenAd::State::Showing, FullScreenAd::State::Shown);
    log::Info(std::string("Ad service: ") + ToString(ad->format()) + " ad closed");
    const bool appOpen = ad->format() == AdFormat::AppOpen;
    Report(ad, 0.f, [appOpen](FullScreenAd&, const AdEvents& ev) {
        if (appOpen && ev.dismissed) ev.dismissed();
        if (!appOpen && ev.closed) ev.closed();
    });
}

bool AdService::PressClose() {
    if (!overlay_ || !overlay_->closeVisible) return false;
    Close();
    return true;
}

bool AdService::PressSkip() {
    // After the end only the close button works. A skip pays nothing because the reward is queued
    // by Tick alone, on reaching the end.
    if (!overlay_ || overlay_->format != AdFormat::Rewarded || overlay_->rewardReached)
        return false;
    Close();
    return true;
}

bool AdService::Touch(float x, float y, float width, float height) {
    if (!overlay_) return false;
    const AdOverlayLayout layout = LayoutAdOverlay(width, height);
    if (layout.close.Contains(x, y))
        PressClose();
    else if (layout.skip.Contains(x, y))
        PressSkip();
    return true;
}

}  // namespace engine
