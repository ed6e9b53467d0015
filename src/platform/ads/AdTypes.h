#pragma once
// The plain values of the ad service's contract: formats, requests, errors, rewards, paid
// values and the events an ad reports. The game attaches handlers to these events; the service
// may raise them on a worker thread, so a handler that touches game state hands its work to the
// main thread first (AdService::ExecuteInUpdate).

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

/// "interstitial", "rewarded", "app-open", "banner".
const char* ToString(AdFormat format);

/// A request for one ad. The game's requests are always new and empty.
struct AdRequest {};

struct AdError {
    std::string message;
};

/// What a rewarded ad pays when it has been watched to its end.
struct Reward {
    double amount = 0.0;
    std::string type;
};

/// What an ad earned, as reported with its paid event.
struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;  ///< micros of the currency
};

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

/// The handlers of one full-screen ad. Any may be empty. Which ones fire depends on the format:
/// interstitial and rewarded ads report loaded / failedToLoad, opening, failedToShow and closed
/// (rewarded also userEarnedReward); app-open ads report presented, dismissed, failedToPresent,
/// impressionRecorded and paid.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const Reward&)> userEarnedReward;
    std::function<void()> closed;
    std::function<void()> presented;
    std::function<void()> dismissed;
    std::function<void(const AdError&)> failedToPresent;
    std::function<void()> impressionRecorded;
    std::function<void(const AdValue&)> paid;
};

/// Where a banner sits.
enum class AdPosition { Top, Bottom };

}  // namespace engine
