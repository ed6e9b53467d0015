/*
 * Tracks one ad's state and handlers under a single mutex. LoadAd claims the loading state and
 * then passes the ad to the service, Show leaves the whole job to the service, and Destroy settles
 * the state and drops the handlers before telling it. The service is held weakly, so loading and
 * showing do nothing once it has gone.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdService.h"

namespace engine {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app-open";
        case AdFormat::Banner:
            return "banner";
    }
    return "?";
}

void FullScreenAd::SetEvents(AdEvents events) {
    std::lock_guard lock(mutex_);
    events_ = std::move(events);
}

// Returns a copy, so handlers can run without the mutex held and may call back into the ad.
AdEvents FullScreenAd::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

FullScreenAd::State FullScreenAd::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool FullScreenAd::Move(State from, State to) {
    std::lock_guard lock(mutex_);
    if (state_ != from) return false;
    state_ = to;
    return true;
}

// Destroyed is final here: a late result cannot revive the ad.
void FullScreenAd::Set(State to) {
    std::lock_guard lock(mutex_);
    if (state_ != State::Destroyed) state_ = to;
}

void FullScreenAd::LoadAd(const AdRequest&) {
    auto service = service_.lock();
    if (!service || format_ == AdFormat::AppOpen) return;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Destroyed || state_ == State::Loading || state_ == State::Showing)
            return;
        state_ = State::Loading;
    }
    service->Load(shared_from_this());
}

void FullScreenAd::Show() {
    if (auto service = service_.lock()) service->Show(shared_from_this());
}

void FullScreenAd::Destroy() {
    {
        std::lock_guard lock(mutex_);
        // A second call ends here, so the service is told once.
        if (state_ == State::Destroyed) return;
        state_ = State::Destroyed;
        events_ = {};
    }
    if (auto service = service_.lock()) service->Destroyed(*this);
}

}  // namespace engine
