#pragma once
// A rigid placement: a position and a rotation (no scale; the glue layer bakes scale into shape
// sizes).

#include "platform/math/Math.h"

namespace engine::physics {

/// Position and rotation of a body or collider.
struct Pose {
    Vec3 position{0.f};                 ///< units
    Quat rotation{1.f, 0.f, 0.f, 0.f};  ///< unit quaternion

    /// The point `local`, given in this pose's frame, in the parent frame.
    Vec3 TransformPoint(Vec3 local) const { return position + rotation * local; }
    /// `child` (given relative to this pose) expressed in this pose's parent frame.
    Pose Compose(const Pose& child) const {
        return {TransformPoint(child.position), rotation * child.rotation};
    }
};

/// True when position and rotation are finite and the rotation has a usable length.
bool IsUsablePose(const Pose& pose);
/// The pose with its rotation normalised.
Pose Normalized(const Pose& pose);

}  // namespace engine::physics
