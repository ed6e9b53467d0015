#pragma once
// Touches with phases and ids, virtual axes and buttons.
//
// Fronts queue raw touch events and set axis values per source ("keys", "stick", "script");
// the game reads the frame's touches and GetAxis("Horizontal") (the sum of the sources, clamped
// to -1..1 for the movement axes). Screen points are pixels, origin at the lower left.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Parses "began", "moved", "stationary", "ended", "canceled"/"cancelled".
bool ParseTouchPhase(std::string_view text, TouchPhase& out);

struct Touch {
    int fingerId = 0;
    Vec2 position{0.f};
    Vec2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
};

struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.f};
};

class Input {
public:
    // --- fed by the fronts -------------------------------------------------------------------
    /// Queues a raw touch event; it takes effect at the next frame.
    void QueueTouch(const TouchEvent& e) { queued_.push_back(e); }
    /// Sets one source's contribution to an axis (kept until changed).
    void SetAxis(std::string_view source, std::string_view axis, float value);
    /// Adds to an axis for this frame only (a finger's movement on the look pad).
    void AddAxisThisFrame(std::string_view axis, float value);
    /// A press of a virtual button: down in the next frame.
    void PressButton(std::string_view name);
    void SetButtonHeld(std::string_view source, std::string_view name, bool held);
    /// Drops every axis value and held button of one source (a bot or a script that stops).
    void ReleaseSource(std::string_view source);
    /// Forgets every source and touch (a scene of another kind, a lost focus).
    void Reset();

    // --- read by the game --------------------------------------------------------------------
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    float GetAxis(std::string_view axis) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;

    // --- the frame loop ------------------------------------------------------------------------
    /// Starts a frame: applies the queued events to the touches and returns them in order.
    std::vector<TouchEvent> BeginFrame();

private:
    std::vector<TouchEvent> queued_;
    std::vector<Touch> touches_;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> axes_;
    std::map<std::string, std::map<std::string, bool, std::less<>>, std::less<>> held_;
    std::vector<std::string> pendingDown_;
    std::vector<std::string> down_;
    std::map<std::string, float, std::less<>> frameAxes_;
};

}  // namespace engine
