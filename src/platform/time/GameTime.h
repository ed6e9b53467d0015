#pragma once
// Game time: scaled seconds since the runtime started, the frame's duration and the time scale.
// A paused game (scale 0) still runs frames, with a zero frame duration.
//
// Time has holders: whatever stands over the game and must stop it (the pause menu, an open
// interstitial or rewarded ad) holds it by name, and lets go when it leaves. The scale is 0
// while anyone holds it and the set scale otherwise, so no holder restarts time that another
// still holds:
//
//   time.Hold("pause menu");   // 0
//   time.Hold("interstitial"); // still 0
//   time.Release("interstitial");  // still 0: the pause menu holds it
//   time.Release("pause menu");    // 1

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    /// The scale in effect: 0 while time is held, else the set scale.
    float timeScale() const { return holders_.empty() ? timeScale_ : 0.f; }
    std::int64_t frameCount() const { return frameCount_; }
    /// Target frame rate asked for by the game (0: no target). The fronts honour it.
    int targetFrameRate() const { return targetFrameRate_; }

    /// Sets the time scale (negative values are taken as 0); observers hear of each change of
    /// the scale in effect.
    void SetTimeScale(float scale);
    /// `holder` stops time until it releases it (holding twice is holding once).
    void Hold(std::string_view holder);
    /// `holder` no longer stops time; time runs again when nobody else holds it.
    void Release(std::string_view holder);
    bool IsHeldBy(std::string_view holder) const;
    const std::vector<std::string>& holders() const { return holders_; }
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
    void Changed(float before);

    float timeScale_ = 1.f;
    std::vector<std::string> holders_;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 0;
    bool inFixedStep_ = false;
    std::function<void(float)> timeScaleObserver_;
};

}  // namespace engine
