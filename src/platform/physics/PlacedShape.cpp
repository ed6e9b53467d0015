/*
 * Turns a shape and its pose into world-space data once, so that bounds and distances need no
 * further look at the pose. Boxes use the centre, axes and half extents; round shapes use a core
 * segment and a radius, so spheres and capsules share one path.
 */
#include "platform/physics/PlacedShape.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

PlacedShape Place(const Shape& shape, const Pose& pose) {
    PlacedShape s;
    s.type = shape.type;
    s.center = pose.position;
    s.axes = glm::mat3_cast(pose.rotation);
    switch (shape.type) {
        case ShapeType::Box:
            s.halfExtents = shape.halfExtents;
            break;
        case ShapeType::Sphere:
            s.radius = shape.radius;
            s.coreA = s.coreB = pose.position;
            break;
        case ShapeType::Capsule: {
            s.radius = shape.radius;
            // The capsule's core runs along its local y axis.
            Vec3 half = s.axes[1] * CapsuleHalfSegment(shape);
            s.coreA = pose.position - half;
            s.coreB = pose.position + half;
            break;
        }
    }
    return s;
}

Aabb Bounds(const PlacedShape& s) {
    if (s.IsBox()) {
        Vec3 extent{0.f};
        // Each axis adds its reach in world x, y and z: a unit half-extent cube turned 45 degrees
        // about y reaches 1.414 along x.
        for (int i = 0; i < 3; ++i)
            extent += glm::abs(s.axes[i]) * s.halfExtents[i];
        return {s.center - extent, s.center + extent};
    }
    Vec3 r(s.radius);
    return {glm::min(s.coreA, s.coreB) - r, glm::max(s.coreA, s.coreB) + r};
}

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    Vec3 d = b - a;
    float len2 = glm::dot(d, d);
    // A sphere's core has no length, and dividing by it would give NaN.
    if (len2 <= 1e-12f) return a;
    float t = std::clamp(glm::dot(p - a, d) / len2, 0.f, 1.f);
    return a + d * t;
}

float SignedDistance(const PlacedShape& s, Vec3 p) {
    if (!s.IsBox()) return glm::length(p - ClosestOnSegment(s.coreA, s.coreB, p)) - s.radius;
    // The transpose undoes the rotation only because the axes are orthonormal.
    Vec3 local = glm::transpose(s.axes) * (p - s.center);
    Vec3 outside = glm::max(glm::abs(local) - s.halfExtents, Vec3(0.f));
    float out = glm::length(outside);
    if (out > 0.f) return out;
    Vec3 inside = s.halfExtents - glm::abs(local);
    // Inside, the nearest face decides: half extents of 1 and a local point (0.5, 0, 0) give -0.5.
    return -std::min({inside.x, inside.y, inside.z});
}

}  // namespace engine::physics
