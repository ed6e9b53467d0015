#pragma once
// Something on the screen that a finger can press: buttons, the movement stick, the look pad.
// A touch that begins on a handler belongs to it until it ends.

#include "platform/math/Math.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(int fingerId, Vec2 position) = 0;
    virtual void OnPointerDrag(int fingerId, Vec2 position, Vec2 delta) = 0;
    /// `inside`: the finger lifted over the element it began on.
    virtual void OnPointerUp(int fingerId, Vec2 position, bool inside) = 0;
};

}  // namespace engine
