/*
 * Keeps a banner's load state under one mutex: LoadAd marks it as loading and hands the banner to
 * the service, and after Destroy it refuses to load again.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdService.h"

namespace engine {

BannerView::State BannerView::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

bool BannerView::Move(State from, State to) {
    std::lock_guard lock(mutex_);
    if (state_ != from) return false;
    state_ = to;
    return true;
}

void BannerView::LoadAd(const AdRequest&) {
    auto service = service_.lock();
    if (!service) return;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Destroyed || state_ == State::Loading) return;
        state_ = State::Loading;
    }
    // Called outside the lock, because Move takes the same non-recursive mutex.
    service->LoadBanner(shared_from_this());
}

void BannerView::Destroy() {
    std::lock_guard lock(mutex_);
    state_ = State::Destroyed;
}

}  // namespace engine
