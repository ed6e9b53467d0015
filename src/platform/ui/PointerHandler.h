#pragma once
// Something on the screen that a finger can press: buttons, the movement stick, the look pad.
// A touch that begins on a handler belongs to it until it ends.

#include "platform/math/Math.h"

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// A finger came down on the element. Returning false declines it: the touch then belongs
    /// to the world below (a loose object to drag, a surface to rub), not to the UI.
    virtual bool OnPointerDown(int fingerId, Vec2 position) = 0;
    virtual void OnPointerDrag(int fingerId, Vec2 position, Vec2 delta) = 0;
    /// `inside`: the finger lifted over the element it began on.
    virtual void OnPointerUp(int fingerId, Vec2 position, bool inside) = 0;
};

}  // namespace engine
