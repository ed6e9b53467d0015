#pragma once
// Where on its texture a point of a rubbed surface lies.

#include <optional>

#include "platform/math/Math.h"

namespace engine {

class Collider;

/// The texture coordinate (0..1 on each axis) of `worldPoint` on the face of a box collider it
/// lies on, taken in the collider's local frame. Faces map as the generated box mesh maps its
/// own, so a thin box under a quad maps its -z face exactly as the quad does (u along +x, v along
/// +y). Empty for colliders that are not boxes.
std::optional<Vec2> SurfaceUv(const Collider& collider, Vec3 worldPoint);

}  // namespace engine
