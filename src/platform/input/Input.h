#pragma once
// Touches with phases and ids, virtual axes and buttons.
//
// Fronts queue raw touch events and set axis values per source ("keys", "stick", "script");
// the game reads the frame's touches and GetAxis("Horizontal") (the sum of the sources, clamped
// to -1..1 for the movement axes). Screen points are pixels, origin at the lower left.
//
// Every source ends here, so here is where the game's focus is kept: while something stands
// over the game (a full-screen ad or overlay, see SetFocus), the game below reads no axis, no
// button and no touch, whichever source fed them; a finger that went down on such an overlay
// is never the game's, also after the overlay has gone, until it lifts.

#include <functional>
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

    // --- the focus (set by the runtime) --------------------------------------------------------
    /// `covered`: whether something stands over the game now (asked at each read);
    /// `overlayFinger`: whether a finger belongs to such an overlay (asked once the frame's
    /// touches are routed, see HideOverlayFingers).
    void SetFocus(std::function<bool()> covered, std::function<bool(int)> overlayFinger);
    /// Takes the overlays' fingers out of what the game reads this frame.
    void HideOverlayFingers();
    bool covered() const { return covered_ && covered_(); }

    // --- read by the game --------------------------------------------------------------------
    /// The frame's touches the game may read: none while it is covered, and never a finger of
    /// an overlay.
    const std::vector<Touch>& touches() const;
    int touchCount() const { return static_cast<int>(touches().size()); }
    float GetAxis(std::string_view axis) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;

    // --- the frame loop ------------------------------------------------------------------------
    /// Starts a frame: applies the queued events to the touches and returns them in order.
    std::vector<TouchEvent> BeginFrame();

private:
    bool RawDown(std::string_view name) const;
    bool HeldByAnySource(std::string_view name) const;

    std::vector<TouchEvent> queued_;
    std::vector<Touch> touches_;
    std::vector<Touch> gameTouches_;  // touches_ without the overlays' fingers
    std::function<bool()> covered_;
    std::function<bool(int)> overlayFinger_;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> axes_;
    std::map<std::string, std::map<std::string, bool, std::less<>>, std::less<>> held_;
    std::vector<std::string> pendingDown_;
    std::vector<std::string> down_;
    std::map<std::string, float, std::less<>> frameAxes_;
};

}  // namespace engine
