#pragma once
// What a full-screen ad shows while it is up: one of our own house ads (the game's store and its
// levels), a countdown, and the close button once it may be pressed. Plain data that the UI
// draws and the input hit-tests; the service owns the one overlay that is up.
//
// Interstitial: the close button appears after interstitialCloseAfterSeconds. Rewarded: runs
// rewardedSeconds, then pays and shows its close button; before that an early "Close" button
// (AdSkipButton) closes it without the SDK's reward. App-open: closable at once.

#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

class FullScreenAd;

/// A rectangle in screen pixels, origin at the lower-left corner (the engine's touch space).
struct AdRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px <= x + w && py <= y + h;
    }
};

struct AdOverlay {
    AdFormat format = AdFormat::Interstitial;
    std::weak_ptr<FullScreenAd> ad;
    double seconds = 0.0;        ///< real seconds it has been up
    bool closeVisible = false;   ///< the close button may be pressed
    bool rewardReached = false;  ///< rewarded: watched to its end
    int houseAd = 0;             ///< which house ad it shows
    std::string title;
    std::string body;

    /// "Ad closes in 2", "Reward in 3", "" when nothing counts down.
    std::string CountdownText(float closeAfter, float rewardedSeconds) const;
};

/// Where the overlay's buttons sit on a screen of `width` x `height` pixels.
struct AdOverlayLayout {
    AdRect panel;
    AdRect close;  ///< top-right corner
    AdRect skip;   ///< rewarded only, bottom-left
};
AdOverlayLayout LayoutAdOverlay(float width, float height);

/// The banner strip: full width, about 8% of the height (at least 40 px) at the given edge.
AdRect LayoutBanner(AdPosition position, float width, float height);

/// The house ads the service rotates through: title and body of ad `index`.
struct HouseAd {
    const char* title;
    const char* body;
};
const HouseAd& HouseAdAt(int index);
int HouseAdCount();

}  // namespace engine
