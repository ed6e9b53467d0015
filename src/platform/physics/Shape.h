#pragma once
// Collision shapes, given in the collider's own frame and centred on its origin.
//
//   Shape::Box({0.5f, 0.1f, 2.f})   // half extents
//   Shape::Sphere(0.25f)            // radius
//   Shape::Capsule(0.3f, 1.8f)      // radius and total height along local y, caps included

#include <string>

#include "platform/math/Math.h"

namespace engine::physics {

enum class ShapeType { Box, Sphere, Capsule };

/// One convex shape. Only the fields of its type are read.
struct Shape {
    ShapeType type = ShapeType::Box;
    Vec3 halfExtents{0.5f};  ///< box: half size along local x, y, z (units)
    float radius = 0.5f;     ///< sphere and capsule radius (units)
    float height = 2.f;      ///< capsule: total height along local y including both caps (units);
                             ///< a height below 2 * radius makes the capsule a sphere

    static Shape Box(Vec3 halfExtents) { return {ShapeType::Box, halfExtents, 0.f, 0.f}; }
    static Shape Sphere(float radius) { return {ShapeType::Sphere, Vec3(0.f), radius, 0.f}; }
    static Shape Capsule(float radius, float height) {
        return {ShapeType::Capsule, Vec3(0.f), radius, height};
    }
};

/// Empty when the shape's sizes are positive and finite; otherwise why not.
std::string ValidateShape(const Shape& shape);
/// Half the length of a capsule's core segment (0 when its height is at most its diameter).
float CapsuleHalfSegment(const Shape& shape);

}  // namespace engine::physics
