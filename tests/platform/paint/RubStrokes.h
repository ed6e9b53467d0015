#pragma once
// Finger strokes for rubbing tests: horizontal passes across a screen rectangle, one finger,
// fed to the engine as raw touches frame by frame, as a player's finger would arrive.

#include <functional>

#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"

namespace testing_support {

/// One pass from `from` to `to`: a touch that begins, moves in `moves` frames, and ends.
inline void StrokeAcross(engine::Engine& e, engine::Vec2 from, engine::Vec2 to,
                         const std::function<void()>& frame, int moves = 4, int finger = 1) {
    using engine::TouchPhase;
    e.Input().QueueTouch({finger, TouchPhase::Began, from});
    frame();
    for (int i = 1; i <= moves; ++i) {
        e.Input().QueueTouch(
            {finger, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(i) / moves)});
        frame();
    }
    e.Input().QueueTouch({finger, TouchPhase::Ended, to});
    frame();
}

/// Passes left to right across the rectangle `lo`..`hi` (screen pixels), `rowStep` apart.
inline void RubRows(engine::Engine& e, engine::Vec2 lo, engine::Vec2 hi, float rowStep,
                    const std::function<void()>& frame) {
    for (float y = lo.y; y <= hi.y; y += rowStep)
        StrokeAcross(e, {lo.x, y}, {hi.x, y}, frame);
}

}  // namespace testing_support
