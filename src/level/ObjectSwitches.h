#pragma once
// Null-safe switches the level scripts and chores throw on scene objects: show or hide, turn a
// collider on or off, find the renderer or collider a prop carries. A reference the scene left
// unwired is skipped rather than crashing the frame.

#include <algorithm>

#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/UIGraphic.h"

namespace game {

/// Shows or hides `object`, if there is one.
inline void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

/// The first child of `object` (props that carry their renderer or collider one level down).
inline engine::GameObject* FirstChild(engine::GameObject* object) {
    if (!object) return nullptr;
    const auto& children = object->transform().children();
    return children.empty() ? nullptr : &children.front()->gameObject();
}

/// The renderer on `object` itself.
inline engine::Renderer* RendererOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Renderer>() : nullptr;
}

/// Turns the collider on `object` itself on or off.
inline void SetColliderEnabled(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* c = object->GetComponent<engine::Collider>()) c->SetEnabled(on);
}

/// Turns the animation controller on `object` on or off.
inline void SetAnimatorEnabled(engine::GameObject* object, bool on) {
    if (!object) return;
    if (auto* a = object->GetComponent<engine::Animator>()) a->SetEnabled(on);
}

/// Shows a meter's bar at `fraction`, held to the bar's range.
inline void ShowBar(engine::UIBar* bar, float fraction) {
    if (!bar) return;
    bar->gameObject().SetActive(true);
    bar->value = std::clamp(fraction, bar->minValue, bar->maxValue);
}

/// Sets a meter's bar to `fraction` (held to its range) without showing or hiding it: a meter
/// that is shown but does not run.
inline void SetBarValue(engine::UIBar* bar, float fraction) {
    if (bar) bar->value = std::clamp(fraction, bar->minValue, bar->maxValue);
}

}  // namespace game
