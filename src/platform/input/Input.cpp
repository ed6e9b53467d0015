/*
 * Collects what the fronts feed between frames and turns it into one stable picture per frame.
 * Touch events and button presses wait in queues until BeginFrame applies them, while axis values
 * and held buttons are kept per source and take effect at once. The game's reads all ask covered()
 * first, so covering the game hides input without discarding it. Touches are tracked in touches_,
 * and the game sees gameTouches_, a filtered copy.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

bool ParseTouchPhase(std::string_view text, TouchPhase& out) {
    if (text == "began")
        out = TouchPhase::Began;
    else if (text == "moved")
        out = TouchPhase::Moved;
    else if (text == "stationary")
        out = TouchPhase::Stationary;
    else if (text == "ended")
        out = TouchPhase::Ended;
    else if (text == "canceled" || text == "cancelled")
        out = TouchPhase::Canceled;
    else
        return false;
    return true;
}

void Input::SetAxis(std::string_view source, std::string_view axis, float value) {
    auto it = axes_.find(axis);
    if (it == axes_.end()) it = axes_.emplace(std::string(axis), decltype(it->second){}).first;
    it->second[std::string(source)] = value;
}

void Input::AddAxisThisFrame(std::string_view axis, float value) {
    auto it = frameAxes_.find(axis);
    if (it == frameAxes_.end()) it = frameAxes_.emplace(std::string(axis), 0.f).first;
    it->second += value;
}

void Input::PressButton(std::string_view name) {
    pendingDown_.emplace_back(name);
}

void Input::SetButtonHeld(std::string_view source, std::string_view name, bool held) {
    auto it = held_.find(name);
    if (it == held_.end()) it = held_.emplace(std::string(name), decltype(it->second){}).first;
    // Taken before the new state is stored, or the button would always count as held already. A
    // second source holding a button that is already held therefore causes no second press.
    const bool before = HeldByAnySource(name) || RawDown(name);
    it->second[std::string(source)] = held;
    if (held && !before) pendingDown_.emplace_back(name);
}

void Input::ReleaseSource(std::string_view source) {
    // Only the source's entry goes; an axis left without sources stays in the map and sums to 0.
    for (auto& [axis, sources] : axes_) {
        if (auto it = sources.find(source); it != sources.end()) sources.erase(it);
    }
    for (auto& [name, sources] : held_) {
        if (auto it = sources.find(source); it != sources.end()) sources.erase(it);
    }
}

void Input::SetFocus(std::function<bool()> covered, std::function<bool(int)> overlayFinger) {
    covered_ = std::move(covered);
    overlayFinger_ = std::move(overlayFinger);
}

void Input::HideOverlayFingers() {
    // Starts again from the full list, so repeated calls in a frame are harmless, and touches_
    // goes on following an overlay's finger until it lifts.
    gameTouches_ = touches_;
    if (overlayFinger_)
        std::erase_if(gameTouches_, [&](const Touch& t) { return overlayFinger_(t.fingerId); });
}

const std::vector<Touch>& Input::touches() const {
    static const std::vector<Touch> kNone;
    return covered() ? kNone : gameTouches_;
}

// The focus callbacks stay installed; only input state is cleared.
void Input::Reset() {
    queued_.clear();
    touches_.clear();
    gameTouches_.clear();
    axes_.clear();
    held_.clear();
    pendingDown_.clear();
    down_.clear();
    frameAxes_.clear();
}

float Input::GetAxis(std::string_view axis) const {
    if (covered()) return 0.f;
    float sum = 0.f;
    if (auto it = axes_.find(axis); it != axes_.end()) {
        for (const auto& [source, value] : it->second)
            sum += value;
    }
    if (auto f = frameAxes_.find(axis); f != frameAxes_.end()) sum += f->second;
    // Keys at 1 and a stick at 0.5 sum to 1.5 and read as 1. Other axes, such as a look axis, keep
    // their full sum.
    if (axis == "Horizontal" || axis == "Vertical") sum = std::clamp(sum, -1.f, 1.f);
    return sum;
}

bool Input::RawDown(std::string_view name) const {
    return std::find(down_.begin(), down_.end(), name) != down_.end();
}

bool Input::HeldByAnySource(std::string_view name) const {
    auto it = held_.find(name);
    if (it != held_.end()) {
        for (const auto& [source, held] : it->second) {
            if (held) return true;
        }
    }
    return false;
}

bool Input::GetButtonDown(std::string_view name) const {
    return !covered() && RawDown(name);
}

bool Input::GetButton(std::string_view name) const {
    // RawDown makes a press count as held for its one frame, even when no source holds the button
    // or it was let go before the frame began.
    return !covered() && (HeldByAnySource(name) || RawDown(name));
}

std::vector<TouchEvent> Input::BeginFrame() {
    // A press is down for exactly one frame. Since frameAxes_ is emptied here too,
    // AddAxisThisFrame has to come after this call to be read in the same frame.
    down_ = std::move(pendingDown_);
    pendingDown_.clear();
    frameAxes_.clear();

    // Ended touches are dropped a frame late, so that the game gets one frame to see the end.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.f);
    }
    std::vector<TouchEvent> events = std::move(queued_);
    queued_.clear();
    for (const TouchEvent& e : events) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            if (it == touches_.end()) {
                touches_.push_back({e.fingerId, e.position, Vec2(0.f), TouchPhase::Began});
            } else {
                *it = {e.fingerId, e.position, Vec2(0.f), TouchPhase::Began};
            }
            continue;
        }
        if (it == touches_.end()) continue;  // a move or end of a finger we never saw begin
        // Several moves in one frame add up: x going from 10 to 13 to 18 gives a delta of 3 + 5 =
        // 8.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (e.phase == TouchPhase::Moved) {
            // A finger that lands and moves within one frame still reads as Began, so its start
            // isn't lost. An end does replace Began, so a tap shorter than a frame shows only as
            // Ended.
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            it->phase = e.phase;
        }
    }
    HideOverlayFingers();  // the runtime hides them again once the UI has routed the frame
    return events;
}

}  // namespace engine
