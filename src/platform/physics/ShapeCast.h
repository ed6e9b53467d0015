#pragma once
// Casting a sphere (radius 0: a ray) against one placed shape.

#include <optional>

#include "platform/physics/PlacedShape.h"

namespace engine::physics {

/// Where a cast first touches a shape.
struct CastHit {
    float distance = 0.f;        ///< travel of the sphere's centre along the direction
    Vec3 point{0.f};             ///< touching point on the shape's surface
    Vec3 normal{0.f, 1.f, 0.f};  ///< unit surface normal at `point`
};

/// Sweeps a sphere of `radius` (>= 0) from `origin` along the unit `direction` for at most
/// `maxDistance`. A shape that already holds the ray origin, or already overlaps the sphere at
/// its start, is not hit.
std::optional<CastHit> CastSphere(const PlacedShape& shape, Vec3 origin, Vec3 direction,
                                  float radius, float maxDistance);

}  // namespace engine::physics
