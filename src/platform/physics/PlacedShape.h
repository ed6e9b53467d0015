#pragma once
// A shape placed in the world: what the narrow phase, the casts and the broad phase work on.
// Spheres and capsules are kept as a core segment (a point for a sphere) with a radius.

#include "platform/math/Math.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/Pose.h"
#include "platform/physics/Shape.h"

namespace engine::physics {

/// A Shape at a world pose.
struct PlacedShape {
    ShapeType type = ShapeType::Box;
    Vec3 center{0.f};
    glm::mat3 axes{1.f};    ///< columns: the shape's local x, y, z in world space
    Vec3 halfExtents{0.f};  ///< box only
    float radius = 0.f;     ///< sphere and capsule: distance kept from the core segment
    Vec3 coreA{0.f};        ///< sphere and capsule: core segment ends (equal for a sphere)
    Vec3 coreB{0.f};

    bool IsBox() const { return type == ShapeType::Box; }
};

/// The shape at `pose` (the pose's rotation must be a unit quaternion).
PlacedShape Place(const Shape& shape, const Pose& pose);
/// Tight world bounds of a placed shape.
Aabb Bounds(const PlacedShape& shape);
/// Distance from `p` to the shape's surface: positive outside, negative inside.
float SignedDistance(const PlacedShape& shape, Vec3 p);
/// The point of segment [a, b] nearest to `p`.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p);

}  // namespace engine::physics
