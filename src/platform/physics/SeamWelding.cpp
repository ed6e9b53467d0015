#include "platform/physics/SeamWelding.h"

#include <cmath>

#include "platform/physics/Tuning.h"

namespace engine::physics {
namespace {

constexpr float kParallel = 1.f - 1e-4f;

// The contact normal pointing from the static shape to the moving one.
Vec3 OutOfStatic(const StaticContact& c) {
    return c.otherIsA ? c.contact->normal : -c.contact->normal;
}

}  // namespace

std::optional<FacePlane> FaceAlong(const PlacedShape& box, Vec3 normal) {
    if (!box.IsBox()) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        float d = glm::dot(box.axes[i], normal);
        if (std::abs(d) < kParallel) continue;
        Vec3 n = d > 0.f ? box.axes[i] : -box.axes[i];
        return FacePlane{n, glm::dot(box.center, n) + box.halfExtents[i]};
    }
    return std::nullopt;
}

float GapToPlane(const PlacedShape& shape, const FacePlane& plane) {
    float nearest;
    if (shape.IsBox()) {
        float reach = 0.f;
        for (int i = 0; i < 3; ++i)
            reach += shape.halfExtents[i] * std::abs(glm::dot(shape.axes[i], plane.normal));
        nearest = glm::dot(shape.center, plane.normal) - reach;
    } else {
        nearest =
            std::min(glm::dot(shape.coreA, plane.normal), glm::dot(shape.coreB, plane.normal)) -
            shape.radius;
    }
    return nearest - plane.offset;
}

void WeldSeams(const PlacedShape& mover, std::vector<StaticContact>& contacts) {
    if (contacts.size() < 2) return;
    // Faces the mover touches (or is about to): contacts whose normal is a box face normal.
    FacePlane faces[8];
    int count = 0;
    for (const StaticContact& c : contacts) {
        if (count == 8) break;  // more faces at once than any body of the game meets
        if (auto face = FaceAlong(*c.other, OutOfStatic(c))) faces[count++] = *face;
    }
    for (StaticContact& c : contacts) {
        Vec3 n = OutOfStatic(c);
        for (int f = 0; f < count; ++f) {
            const FacePlane& face = faces[f];
            if (glm::dot(n, face.normal) >= kParallel) continue;  // already that face
            auto same = FaceAlong(*c.other, face.normal);
            if (!same || glm::dot(same->normal, face.normal) < kParallel) continue;
            if (std::abs(same->offset - face.offset) > kLinearSlop) continue;
            c.contact->normal = c.otherIsA ? face.normal : -face.normal;
            c.contact->separation = GapToPlane(mover, *same);
            break;
        }
    }
}

}  // namespace engine::physics
