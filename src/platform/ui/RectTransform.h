#pragma once
// Screen rectangles of UI elements, anchored to their parent's rectangle and scaled with the
// screen. A root element with a Canvas fills the screen's safe area.
//
//   rect = anchors (fractions of the parent rect) + sizeDelta and anchoredPosition in reference
//   pixels (1280x720 by default), multiplied by the canvas scale.
// Rectangles are pixels with the origin at the lower left of the screen.

#include "platform/math/Math.h"
#include "platform/scene/AnimatedRect.h"
#include "platform/scene/Component.h"

namespace engine {

/// x, y (lower left), width, height in pixels.
struct ScreenRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280.f, 720.f};
    /// 0 scales with the width, 1 with the height, between: geometric blend.
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    float ScaleFactor(Vec2 screen) const;
};

class RectTransform : public Component, public AnimatedRect {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.f};
    Vec2 sizeDelta{100.f, 100.f};

    /// The element's rectangle on the current screen.
    ScreenRect Rect() const;
    /// The scale of the canvas above (1 without one).
    float Scale() const;

    Vec2& AnimatedOffset() override { return anchoredPosition; }
    Vec2& AnimatedSize() override { return sizeDelta; }
};

}  // namespace engine
