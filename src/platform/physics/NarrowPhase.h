#pragma once
// Exact separation between two placed shapes: the direction that parts them and how far apart
// they are (negative when they overlap). Bodies never spin, so one normal and one distance per
// pair are all the contact solver needs; the plane they define separates the two shapes, which
// is what makes the solver's speculative contacts safe against tunnelling.

#include <cmath>

#include "platform/physics/PlacedShape.h"

namespace engine::physics {

/// How two shapes stand apart.
struct Separation {
    Vec3 normal{0.f, 1.f, 0.f};  ///< unit, pointing from the first shape to the second
    float distance = 0.f;        ///< gap along `normal`; negative: depth of overlap
};

/// Separation of `b` from `a`. For two boxes that do not touch, the distance is the largest
/// gap along a separating axis (never more than the true distance). Once the shapes are known
/// to be at least `enough` apart the search may stop: the result then only promises a distance
/// of `enough` or more.
Separation ComputeSeparation(const PlacedShape& a, const PlacedShape& b, float enough = INFINITY);

}  // namespace engine::physics
