/*
 * Checks that a pose can be normalised, and normalises it; Normalized makes no check itself.
 */
#include "platform/physics/Pose.h"

#include <cmath>

namespace engine::physics {

bool IsUsablePose(const Pose& pose) {
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) return false;
    float len2 = glm::dot(pose.rotation, pose.rotation);
    // Finite components can still overflow when squared, so the squared length is tested too.
    return std::isfinite(len2) && len2 > 1e-12f;
}

Pose Normalized(const Pose& pose) {
    return {pose.position, glm::normalize(pose.rotation)};
}

}  // namespace engine::physics
