#pragma once
// A banner of the local ad service: a strip across the full width of the screen at its top or
// bottom edge, shown once its load has filled, gone once destroyed.

#include <memory>
#include <mutex>
#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

class AdService;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    enum class State { Created, Loading, Loaded, FailedToLoad, Destroyed };

    BannerView(std::string unitId, AdPosition position, std::weak_ptr<AdService> service)
        : unitId_(std::move(unitId)), position_(position), service_(std::move(service)) {}

    const std::string& unitId() const { return unitId_; }
    AdPosition position() const { return position_; }

    /// Starts loading; the banner shows when the load fills.
    void LoadAd(const AdRequest& request);
    void Destroy();
    bool IsVisible() const { return state() == State::Loaded; }
    State state() const;

private:
    friend class AdService;
    bool Move(State from, State to);

    const std::string unitId_;
    const AdPosition position_;
    const std::weak_ptr<AdService> service_;
    mutable std::mutex mutex_;
    State state_ = State::Created;
};

}  // namespace engine
