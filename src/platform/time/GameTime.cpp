/*
 * Keeps a scaled and an unscaled clock and reports changes of the scale in effect. SetTimeScale,
 * Hold and Release sample timeScale() before they act and hand it to Changed, so a scale set
 * during a hold stays unreported until the last Release.
 */
#include "platform/time/GameTime.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GameTime::SetTimeScale(float scale) {
    // NaN is not below 0, so the sign test alone would let it into the clocks.
    if (!std::isfinite(scale) || scale < 0.f) scale = 0.f;
    const float before = timeScale();
    timeScale_ = scale;
    Changed(before);
}

void GameTime::Hold(std::string_view holder) {
    if (IsHeldBy(holder)) return;
    const float before = timeScale();
    holders_.emplace_back(holder);
    Changed(before);
}

void GameTime::Release(std::string_view holder) {
    const float before = timeScale();
    std::erase(holders_, holder);
    Changed(before);
}

bool GameTime::IsHeldBy(std::string_view holder) const {
    return std::find(holders_.begin(), holders_.end(), holder) != holders_.end();
}

void GameTime::Changed(float before) {
    if (timeScale() != before && timeScaleObserver_) timeScaleObserver_(timeScale());
}

void GameTime::BeginFrame(float unscaledSeconds) {
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.f) unscaledSeconds = 0.f;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    // At scale 0.5 a 0.02 s frame adds 0.01 to time_ and 0.02 to unscaledTime_.
    deltaTime_ = unscaledSeconds * timeScale();
    time_ += deltaTime_;
}

}  // namespace engine
