/*
 * Works out where a UI element lies on the screen, in pixels. Rect() climbs the parents until it
 * meets a canvas or an object whose parent has no rectangle, starts there from the safe area, then
 * applies anchors, pivot and offsets on the way back down. Scale() supplies the factor from the
 * nearest canvas above. Nothing is cached, so a changed anchor or screen size shows in the next
 * call.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Elementary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneHost.h"

namespace engine {

float Canvas::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    float w = math::Log2(std::max(screen.x, 1.f) / referenceResolution.x);
    float h = math::Log2(std::max(screen.y, 1.f) / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Blending the logarithms makes opposite ratios cancel: twice the width and half the height
    // gives 2^0 = 1 at a match of 0.5.
    return math::Exp2(w + (h - w) * m);
}

namespace {

const Canvas* CanvasAbove(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (const Canvas* c = p->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

}  // namespace

float RectTransform::Scale() const {
    const Canvas* c = CanvasAbove(gameObject());
    return c && HasHost() ? c->ScaleFactor(host().ScreenSize()) : 1.f;
}

ScreenRect RectTransform::Rect() const {
    const GameObject* parentObject = gameObject().parent();
    const RectTransform* parentRect =
        parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
    ScreenRect p;
    if (parentRect && !gameObject().GetComponent<Canvas>()) {
        p = parentRect->Rect();
    } else {
        // A canvas root: the safe area of the screen.
        Vec4 safe = HasHost() ? host().SafeArea() : Vec4(0.f, 0.f, 1280.f, 720.f);
        p = {safe.x, safe.y, safe.z, safe.w};
        if (gameObject().GetComponent<Canvas>()) return p;
    }
    const float s = Scale();
    Vec2 aMin{p.x + p.w * anchorMin.x, p.y + p.h * anchorMin.y};
    Vec2 aMax{p.x + p.w * anchorMax.x, p.y + p.h * anchorMax.y};
    Vec2 size = (aMax - aMin) + sizeDelta * s;
    // A 100x100 element with centred anchors and pivot in a 1280x720 parent at scale 1 has its
    // pivot at (640, 360) and its corner at (590, 310).
    Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition * s;
    Vec2 min = pivotPos - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace engine
