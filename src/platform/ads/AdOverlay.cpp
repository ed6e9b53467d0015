/*
 * Supplies the countdown text, the house ad and the button and banner rectangles for whoever draws
 * or hit-tests an ad, changing no state on the way.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Our own house ads: the store's cosmetics and the levels still to play.
constexpr HouseAd kHouseAds[] = {
    {"The Homelife Store", "New rings, bracelets and watches for Mom. Spend your score on them!"},
    {"Breakfast for everyone", "Toast, coffee and a tray for the family: play the next level."},
    {"A cosy cradle", "Dress the baby in a new skin and pick a pacifier in the store."},
    {"A clean house", "Fridge, oven and TV are waiting: rub them clean in the later levels."},
};

int CeilSeconds(double s) {
    // Rounds up, so 1.2 s left shows 2. The tiny subtraction keeps a remainder a hair above 2 from
    // showing 3, and an overrun shows 0.
    return static_cast<int>(std::ceil(std::max(0.0, s) - 1e-9));
}

}  // namespace

const HouseAd& HouseAdAt(int index) {
    const int n = HouseAdCount();
    // The second modulo brings negative indexes into range: with 4 ads, -1 gives 3 and 5 gives 1.
    return kHouseAds[((index % n) + n) % n];
}

int HouseAdCount() {
    return static_cast<int>(sizeof(kHouseAds) / sizeof(kHouseAds[0]));
}

std::string AdOverlay::CountdownText(float closeAfter, float rewardedSeconds) const {
    if (format == AdFormat::Interstitial && !closeVisible)
        return "Ad closes in " + std::to_string(CeilSeconds(closeAfter - seconds));
    if (format == AdFormat::Rewarded && !rewardReached)
        return "Reward in " + std::to_string(CeilSeconds(rewardedSeconds - seconds));
    if (format == AdFormat::Rewarded) return "Reward earned!";
    return "";
}

AdOverlayLayout LayoutAdOverlay(float width, float height) {
    AdOverlayLayout l;
    l.panel = {0.f, 0.f, width, height};
    // A tenth of the shorter side: 1080 x 1920 gives 108. Below 320 pixels it stays at 32 so the
    // buttons do not shrink further.
    const float unit = std::max(32.f, std::min(width, height) * 0.1f);
    l.close = {width - unit * 1.3f, height - unit * 1.3f, unit, unit};
    l.skip = {unit * 0.3f, unit * 0.3f, unit * 2.6f, unit};
    return l;
}

AdRect LayoutBanner(AdPosition position, float width, float height) {
    const float h = std::max(40.f, height * 0.08f);
    // y grows upwards, so a top banner starts at height - h: a height of 1920 gives h = 153.6 and
    // y = 1766.4.
    return {0.f, position == AdPosition::Top ? height - h : 0.f, width, h};
}

}  // namespace engine
