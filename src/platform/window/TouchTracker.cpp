#include "platform/window/TouchTracker.h"

#include <algorithm>

namespace engine::window {

TouchTracker::Finger* TouchTracker::Live(int id) {
    // The newest record of an id is the live one; older ones wait to report their end.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it) {
        if (it->id == id) return it->ended ? nullptr : &*it;
    }
    return nullptr;
}

void TouchTracker::Down(int id, glm::vec2 position) {
    if (Finger* f = Live(id)) {
        f->position = position;  // a second down without an up: keep the finger
        return;
    }
    fingers_.push_back({id, position, position});
}

void TouchTracker::Move(int id, glm::vec2 position) {
    if (Finger* f = Live(id)) f->position = position;
}

void TouchTracker::Up(int id, glm::vec2 position) {
    if (Finger* f = Live(id)) {
        f->position = position;
        f->ended = true;
    }
}

void TouchTracker::Cancel(int id) {
    if (Finger* f = Live(id)) {
        f->ended = true;
        f->canceled = true;
    }
}

void TouchTracker::CancelAll() {
    for (Finger& f : fingers_) {
        if (!f.ended) {
            f.ended = true;
            f.canceled = true;
        }
    }
}

void TouchTracker::Collect(std::vector<Touch>& out) {
    out.clear();
    std::vector<int> seen;
    for (Finger& f : fingers_) {
        // One report per id and frame: a quick re-press waits for the old finger's end.
        if (std::find(seen.begin(), seen.end(), f.id) != seen.end()) continue;
        seen.push_back(f.id);
        Touch t;
        t.id = f.id;
        t.position = f.position;
        t.delta = f.position - f.reported;
        if (f.began) {
            t.phase = TouchPhase::Began;
            t.delta = {0.f, 0.f};
            f.began = false;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.done = true;
        } else {
            t.phase = t.delta == glm::vec2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.reported = f.position;
        out.push_back(t);
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.done; });
}

int TouchTracker::ActiveCount() const {
    return static_cast<int>(
        std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.ended; }));
}

}  // namespace engine::window
