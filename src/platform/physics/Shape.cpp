/*
 * Checks the sizes of a shape and derives the core segment of a capsule. ValidateShape answers
 * through its string: empty means accepted, otherwise the text gives the sizes that failed.
 */
#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace engine::physics {
namespace {

// The finite test is there for infinity, which would pass v > 0 on its own.
bool Positive(float v) {
    return std::isfinite(v) && v > 0.f;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string ValidateShape(const Shape& s) {
    switch (s.type) {
        case ShapeType::Box:
            if (Positive(s.halfExtents.x) && Positive(s.halfExtents.y) && Positive(s.halfExtents.z))
                return {};
            return "box half extents must be positive and finite (got " + Num(s.halfExtents.x) +
                   ", " + Num(s.halfExtents.y) + ", " + Num(s.halfExtents.z) + ")";
        case ShapeType::Sphere:
            if (Positive(s.radius)) return {};
            return "sphere radius must be positive and finite (got " + Num(s.radius) + ")";
        case ShapeType::Capsule:
            if (Positive(s.radius) && Positive(s.height)) return {};
            return "capsule radius and height must be positive and finite (got " + Num(s.radius) +
                   ", " + Num(s.height) + ")";
    }
    return "unknown shape type";
}

// Radius 0.3 and height 1.8 give 0.9 - 0.3 = 0.6. Height 0.4 would give -0.1, which the clamp
// raises to 0.
float CapsuleHalfSegment(const Shape& s) {
    return std::max(0.f, 0.5f * s.height - s.radius);
}

}  // namespace engine::physics
