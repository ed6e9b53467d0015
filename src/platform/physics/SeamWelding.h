#pragma once
// Seams between boxes laid flush, such as floor tiles, wall segments or table tops side by
// side. A shape sliding over a seam would meet the next box's edge (a round shape) or side face
// (a box) and get thrown up or stopped, though the surface is flat. When a moving shape
// touches a box face, contacts with other boxes that have a face in the same plane are welded:
// they take that face's normal and the gap to that plane, as if the boxes were one.

#include <optional>
#include <vector>

#include "platform/physics/ContactConstraint.h"
#include "platform/physics/PlacedShape.h"

namespace engine::physics {

/// A face plane of a box: points p on it have dot(p, normal) == offset.
struct FacePlane {
    Vec3 normal{0.f, 1.f, 0.f};  ///< outward, unit
    float offset = 0.f;
};

/// The face of `box` whose outward normal is `normal` (within a small angle), if it has one.
std::optional<FacePlane> FaceAlong(const PlacedShape& box, Vec3 normal);
/// How far the shape's nearest point lies in front of the plane (negative: behind it).
float GapToPlane(const PlacedShape& shape, const FacePlane& plane);

/// One contact of a moving shape with a static shape.
struct StaticContact {
    ContactConstraint* contact;
    const PlacedShape* other;  ///< the static shape
    bool otherIsA;             ///< the contact's normal points away from `other`
};

/// Welds the contacts of `mover` across seams of coplanar box faces (see above).
void WeldSeams(const PlacedShape& mover, std::vector<StaticContact>& contacts);

}  // namespace engine::physics
