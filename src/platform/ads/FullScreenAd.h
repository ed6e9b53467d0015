#pragma once
// One full-screen ad of the local ad service (an interstitial, a rewarded or an app-open ad).
// The owner holds it by shared pointer, attaches its handlers, loads it, asks whether it is
// loaded, shows it and destroys it; the service reports the results through the handlers.
//
//   auto ad = service.CreateInterstitial("unit");
//   ad->SetEvents({.closed = [] { ... }});
//   ad->LoadAd({});
//   ... later: if (ad->IsLoaded()) ad->Show();
//   ad->Destroy();

#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

class AdService;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class State {
        Created,
        Loading,
        Loaded,
        FailedToLoad,
        Showing,
        Shown,
        FailedToShow,
        Destroyed
    };

    FullScreenAd(AdFormat format, std::string unitId, std::weak_ptr<AdService> service)
        : format_(format), unitId_(std::move(unitId)), service_(std::move(service)) {}

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    /// Replaces every handler at once (any thread; a handler already running finishes).
    void SetEvents(AdEvents events);
    /// Starts loading (interstitial and rewarded ads; app-open ads come loaded).
    void LoadAd(const AdRequest& request);
    /// True after a successful load until the ad is shown or destroyed.
    bool IsLoaded() const { return state() == State::Loaded; }
    /// Shows a loaded ad as a full-screen overlay (main thread); does nothing otherwise. Always
    /// held by a shared pointer (the service makes it so).
    void Show();
    /// Ends the ad (main thread): no handler of it runs afterwards, an overlay of it goes away.
    void Destroy();
    bool IsDestroyed() const { return state() == State::Destroyed; }

    State state() const;

private:
    friend class AdService;
    AdEvents Events() const;
    /// Moves from `from` to `to`; false (and no change) when the ad is elsewhere.
    bool Move(State from, State to);
    void Set(State to);

    const AdFormat format_;
    const std::string unitId_;
    const std::weak_ptr<AdService> service_;
    mutable std::mutex mutex_;
    State state_ = State::Created;
    AdEvents events_;
};

}  // namespace engine
