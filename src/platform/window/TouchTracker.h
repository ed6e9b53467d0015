#pragma once
// Turns raw pointer events (which arrive at any time, several per frame) into one phase per
// finger per frame. A finger that goes down and up within one frame still reports Began in
// that frame and Ended in the next, so no tap is lost.
//
//   tracker.Down(0, pos); ... tracker.Up(0, pos);
//   tracker.Collect(input.touches);  // once per frame

#include <vector>

#include "platform/window/WindowInput.h"

namespace engine::window {

class TouchTracker {
public:
    /// A finger (id >= 0) touched at `position` (framebuffer pixels).
    void Down(int id, glm::vec2 position);
    void Move(int id, glm::vec2 position);  ///< ignored for a finger that is not down
    void Up(int id, glm::vec2 position);    ///< the finger left the screen
    /// The system took the finger away (e.g. the window lost focus).
    void Cancel(int id);
    void CancelAll();  ///< every finger, e.g. on losing focus

    /// Replaces `out` with this frame's touches and forgets the fingers that ended.
    void Collect(std::vector<Touch>& out);
    /// Fingers currently down (not yet reported as ended).
    int ActiveCount() const;

private:
    struct Finger {
        int id;
        glm::vec2 position;
        glm::vec2 reported;  // position at the last Collect
        bool began = true;   // Began not reported yet
        bool ended = false;
        bool canceled = false;
        bool done = false;  // its end was reported
    };
    Finger* Live(int id);
    std::vector<Finger> fingers_;
};

}  // namespace engine::window
