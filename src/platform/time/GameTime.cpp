/*
 * Advances the real and scaled clocks together each frame, replacing negative or non-finite input
 * with zero.
 */
#include "platform/time/GameTime.h"

#include <cmath>

namespace engine {

void GameTime::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.f) scale = 0.f;
    if (scale == timeScale_) return;
    timeScale_ = scale;
    if (timeScaleObserver_) timeScaleObserver_(scale);
}

void GameTime::BeginFrame(float unscaledSeconds) {
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.f) unscaledSeconds = 0.f;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    // At scale 0.5, a 0.04 s frame adds 0.02 s to time_.
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
}

}  // namespace engine
