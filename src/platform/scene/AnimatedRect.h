#pragma once
// The part of a UI element's placement that an animation clip moves: its offset from its
// anchors and its size beyond them. The animator drives it without knowing the UI.

#include "platform/math/Math.h"

namespace engine {

class AnimatedRect {
public:
    virtual ~AnimatedRect() = default;
    virtual Vec2& AnimatedOffset() = 0;
    virtual Vec2& AnimatedSize() = 0;
};

}  // namespace engine
