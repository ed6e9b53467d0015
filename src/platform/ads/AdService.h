#pragma once
// The local ad service: the contract of a mobile ad SDK on ads of our own. It initialises with a
// completion, makes interstitial, rewarded, app-open and banner ads, loads them after a delay
// (filling or failing as its settings say), shows a full-screen ad as an overlay the player
// closes, and reports every result through the ad's handlers: on its worker thread (Worker) or
// on the main thread a fixed number of frames later (Frames), see AdEventQueue. Handlers that
// touch game state go through ExecuteInUpdate, the main-thread executor.
//
//   auto ads = engine::AdService::Make(settings, AdEventQueue::Mode::Frames, post, online);
//   ads->Initialize([] { ...worker thread... });
//   ...every frame, on the main thread: ads->Tick(unscaledSeconds);
//   if (const AdOverlay* up = ads->Overlay()) ...draw it; ads->PressClose() on its button

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace engine {

class AdService : public std::enable_shared_from_this<AdService> {
public:
    using Executor = std::function<void(std::function<void()>)>;

    /// `mainThread` runs a task on the main thread soon (the engine's Post); `online` says
    /// whether the device has a network (loads fail without one; null: always).
    static std::shared_ptr<AdService> Make(AdServiceSettings settings, AdEventQueue::Mode mode,
                                           Executor mainThread, std::function<bool()> online = {});
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    const AdServiceSettings& Settings() const { return settings_; }
    AdEventQueue::Mode mode() const { return events_.mode(); }

    // --- the SDK's calls ---------------------------------------------------------------------
    /// Initialises; `onComplete` runs once, after the initialise delay (on the worker thread in
    /// Worker mode). Every call completes, as SDKs do.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized_.load(); }
    /// Runs `task` on the main thread during the next frame.
    void ExecuteInUpdate(std::function<void()> task);

    std::shared_ptr<FullScreenAd> CreateInterstitial(std::string unitId);
    std::shared_ptr<FullScreenAd> CreateRewarded(std::string unitId);
    /// Loads an app-open ad; `done` gets the ad or an error (never both).
    void LoadAppOpen(std::string unitId, ScreenOrientation orientation, const AdRequest& request,
                     std::function<void(std::shared_ptr<FullScreenAd>, const AdError*)> done);
    std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdPosition position);

    // --- the overlay (main thread) -----------------------------------------------------------
    /// Real time passed: the overlay counts down, a rewarded ad pays when it reaches its end;
    /// in Frames mode the events now due are reported.
    void Tick(float unscaledSeconds);
    /// The full-screen ad on screen, or null.
    const AdOverlay* Overlay() const { return overlay_ ? &*overlay_ : nullptr; }
    /// Banners on screen now.
    std::vector<std::shared_ptr<BannerView>> VisibleBanners() const;
    /// The player presses the close button; false when there is none to press.
    bool PressClose();
    /// The player closes a rewarded ad before its end (the SDK reports no earned reward; the
    /// game still pays its bonus on the close); false when that button is not shown.
    bool PressSkip();
    /// A touch that begins at (x, y) on a screen of `width` x `height` pixels (origin lower
    /// left): presses the button under it. True when an overlay is up (it takes every touch).
    bool Touch(float x, float y, float width, float height);

    /// Ends the worker; nothing is reported afterwards (shutdown).
    void Stop() { events_.Stop(); }

private:
    friend class FullScreenAd;
    friend class BannerView;
    AdService(AdServiceSettings settings, AdEventQueue::Mode mode, Executor mainThread,
              std::function<bool()> online);

    const AdFormatSettings& FormatSettings(AdFormat format) const;
    /// Queues a report for `ad`: after `seconds`, unless the ad is gone or destroyed by then,
    /// `report` runs with a copy of its handlers.
    void Report(const std::shared_ptr<FullScreenAd>& ad, float seconds,
                std::function<void(FullScreenAd&, const AdEvents&)> report);
    void Load(const std::shared_ptr<FullScreenAd>& ad);
    void Show(const std::shared_ptr<FullScreenAd>& ad);
    void Destroyed(const FullScreenAd& ad);
    void LoadBanner(const std::shared_ptr<BannerView>& banner);
    void Close();
    bool Online() const { return !online_ || online_(); }

    AdServiceSettings settings_;
    Executor mainThread_;
    std::function<bool()> online_;
    std::atomic<bool> initialized_{false};
    std::optional<AdOverlay> overlay_;
    int shownCount_ = 0;
    mutable std::mutex bannersMutex_;
    // Held until destroyed, as a banner view on a phone stays up until its owner destroys it.
    std::vector<std::shared_ptr<BannerView>> banners_;
    AdEventQueue events_;  // last: its worker stops before the rest goes
};

}  // namespace engine
