#pragma once
// Game time: scaled seconds since the runtime started, the frame's duration and the time scale.
// A paused game (scale 0) still runs frames, with a zero frame duration.

#include <cstdint>
#include <functional>

namespace engine {

class GameTime {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  ///< seconds of game time per physics step

    /// Scaled seconds since start (the clock that waits and meters count).
    double time() const { return time_; }
    /// Seconds of game time this frame covers (fixed step inside a physics step).
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    /// Real seconds of the last frame, whatever the time scale.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    std::int64_t frameCount() const { return frameCount_; }
    /// Target frame rate asked for by the game (0: no target). The fronts honour it.
    int targetFrameRate() const { return targetFrameRate_; }

    /// Sets the time scale (negative values are taken as 0); observers hear of each change.
    void SetTimeScale(float scale);
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    void OnTimeScaleChanged(std::function<void(float)> observer) {
        timeScaleObserver_ = std::move(observer);
    }

    // Called by the runtime's frame loop.
    void BeginFrame(float unscaledSeconds);
    void SetInFixedStep(bool in) { inFixedStep_ = in; }

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    float timeScale_ = 1.f;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 0;
    bool inFixedStep_ = false;
    std::function<void(float)> timeScaleObserver_;
};

}  // namespace engine
