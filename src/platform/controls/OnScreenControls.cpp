/*
 * Turns finger events on screen elements into virtual input: the stick sets two axes, the look pad
 * adds to the mouse axes for the current frame, and the jump button presses a button. The stick
 * alone keeps state between events, namely its finger and its value.
 */
#include "platform/controls/OnScreenControls.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

ScreenRect RectOf(const Component& c) {
    const auto* rt = c.gameObject().GetComponent<RectTransform>();
    return rt ? rt->Rect() : ScreenRect{};
}

float ScaleOf(const Component& c) {
    const auto* rt = c.gameObject().GetComponent<RectTransform>();
    return rt ? rt->Scale() : 1.f;
}

}  // namespace

void MovementStick::Set(Vec2 v) {
    value_ = v;
    if (!HasHost()) return;
    host().Input().SetAxis("stick", "Horizontal", v.x);
    host().Input().SetAxis("stick", "Vertical", v.y);
}

bool MovementStick::OnPointerDown(int fingerId, Vec2 position) {
    // A second finger is accepted but ignored; the first keeps the stick.
    if (finger_ >= 0) return true;
    finger_ = fingerId;
    OnPointerDrag(fingerId, position, Vec2(0.f));
    return true;
}

void MovementStick::OnPointerDrag(int fingerId, Vec2 position, Vec2) {
    if (fingerId != finger_) return;
    const ScreenRect r = RectOf(*this);
    // On a 200 by 160 rectangle the radius is 80: a finger 40 to the right reads 0.5, one 120 to
    // the right is cut from 1.5 to 1, and one 4 away (0.05) falls in the default dead zone. The
    // floor of 1 avoids dividing by zero on an empty rectangle.
    const float radius = std::max(1.f, std::min(r.w, r.h) * 0.5f);
    Vec2 v = (position - r.Center()) / radius;
    const float len = glm::length(v);
    if (len > 1.f) v /= len;
    Set(len < deadZone ? Vec2(0.f) : v);
}

void MovementStick::OnPointerUp(int fingerId, Vec2, bool) {
    if (fingerId != finger_) return;
    finger_ = -1;
    // Without this, value_ would keep the last deflection after the finger lifts.
    Set(Vec2(0.f));
}

bool LookPad::OnPointerDown(int, Vec2 position) {
    // A finger on something the world handles itself (a loose object, a dirty surface) is not
    // the look pad's.
    if (!viewCamera || ignoreTags.empty() || !HasHost()) return true;
    const Ray ray = viewCamera->ScreenPointToRay(position);
    auto hit = host().RaycastWorld(ray.origin, ray.direction, viewCamera->farClip);
    // Only a hit on a tagged object refuses the finger; a ray that meets nothing leaves it to the
    // pad.
    return !(hit && std::find(ignoreTags.begin(), ignoreTags.end(), hit->gameObject().tag) !=
                        ignoreTags.end());
}

void LookPad::OnPointerDrag(int, Vec2, Vec2 delta) {
    if (!HasHost()) return;
    // Dividing by the UI scale makes travel count in reference pixels: at scale 2, 10 screen
    // pixels give 0.6 with the default sensitivity.
    const float perPixel = sensitivity / std::max(0.01f, ScaleOf(*this));
    host().Input().AddAxisThisFrame("Mouse X", delta.x * perPixel);
    host().Input().AddAxisThisFrame("Mouse Y", delta.y * perPixel);
}

void LookPad::OnPointerUp(int, Vec2, bool) {}

bool JumpButton::OnPointerDown(int, Vec2) {
    if (HasHost()) host().Input().PressButton("Jump");
    return true;
}

void RegisterInputComponents(TypeRegistry& types) {
    types.Register<MovementStick>("MovementStick").Field("deadZone", &MovementStick::deadZone);
    types.Register<LookPad>("LookPad")
        .Field("sensitivity", &LookPad::sensitivity)
        .Field("viewCamera", &LookPad::viewCamera)
        .Field("ignoreTags", &LookPad::ignoreTags);
    types.Register<JumpButton>("JumpButton");
}

}  // namespace engine
