#pragma once
// Axis-aligned bounding box in world space, used by the broad phase.

#include "platform/math/Math.h"

namespace engine::physics {

/// An axis-aligned box from `min` to `max` (inclusive).
struct Aabb {
    Vec3 min{0.f};
    Vec3 max{0.f};

    /// True when the two boxes share at least one point.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    /// The box grown by `margin` on every side.
    Aabb Expanded(float margin) const { return {min - Vec3(margin), max + Vec3(margin)}; }
    /// The smallest box holding both.
    static Aabb Union(const Aabb& a, const Aabb& b) {
        return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
    }
    Vec3 Center() const { return 0.5f * (min + max); }
    /// Half the surface area; the usual cost measure of a tree node.
    float HalfArea() const {
        Vec3 d = max - min;
        return d.x * d.y + d.y * d.z + d.z * d.x;
    }
};

}  // namespace engine::physics
