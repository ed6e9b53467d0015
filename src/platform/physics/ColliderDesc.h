#pragma once
// How to make a collider. A collider either rides on a body (its pose is then relative to the
// body, so it can sit on a child object anywhere) or stands alone in the world as static
// geometry that the game may still move with SetColliderPose (a door that turns).
//
//   world.CreateCollider({.shape = Shape::Box({5, 0.1f, 5})});                  // a floor
//   world.CreateCollider({.shape = Shape::Capsule(0.3f, 1.8f), .body = player});
//   world.CreateCollider({.shape = Shape::Sphere(1), .pose = {{2, 1, 0}}, .isTrigger = true});

#include <cstdint>

#include "platform/physics/Ids.h"
#include "platform/physics/Pose.h"
#include "platform/physics/Shape.h"

namespace engine::physics {

/// Settings of a new collider.
struct ColliderDesc {
    Shape shape{};           ///< sizes must be positive and finite
    BodyId body{};           ///< the body it rides on; unset for body-less static geometry
    Pose pose{};             ///< relative to the body, or the world pose when body-less
    bool isTrigger = false;  ///< a trigger reports enter/exit events and never pushes anything
    bool enabled = true;     ///< a disabled collider takes no part in contacts, triggers or queries
    float friction = 0.6f;   ///< Coulomb coefficient, >= 0; a pair uses sqrt(fa * fb)
    float restitution = 0.f;  ///< bounce, 0..1; a pair uses the larger of the two
    uint64_t userData = 0;    ///< the caller's own value, handed back by queries and events
};

}  // namespace engine::physics
