#pragma once
// Inputs and results of the world's ray, sphere and overlap queries.

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/physics/Ids.h"

namespace engine::physics {

/// Which colliders a query may report. Disabled colliders are never reported.
struct QueryFilter {
    BodyId ignoreBody{};       ///< colliders of this body are skipped (unset: none)
    bool hitTriggers = false;  ///< the game's setting is that queries pass through triggers
};

/// The nearest hit of a ray or sphere cast.
struct RayHit {
    ColliderId collider;         ///< what was hit
    BodyId body;                 ///< its body; unset for body-less geometry
    Vec3 point{0.f};             ///< the touching point on the collider's surface
    Vec3 normal{0.f, 1.f, 0.f};  ///< unit surface normal there, facing the caster
    float distance = 0.f;        ///< how far the origin (the sphere's centre) travelled to the hit
    uint64_t userData = 0;       ///< the collider's user data
};

}  // namespace engine::physics
