#include "platform/paint/SurfaceUv.h"

#include <cmath>

#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace engine {

std::optional<Vec2> SurfaceUv(const Collider& collider, Vec3 worldPoint) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    if (!box) return std::nullopt;
    const Mat4 toLocal = glm::inverse(collider.gameObject().transform().WorldMatrix());
    const Vec3 local = Vec3(toLocal * Vec4(worldPoint, 1.f));
    // 0..1 across the box on each axis.
    const Vec3 rel = (local - box->center) / box->size + Vec3(0.5f);
    // The face is the axis on which the point lies farthest from the centre.
    const Vec3 off = glm::abs(rel - Vec3(0.5f));
    Vec2 uv;
    if (off.z >= off.x && off.z >= off.y) {
        uv = rel.z < 0.5f ? Vec2(rel.x, rel.y) : Vec2(1.f - rel.x, rel.y);  // front (-z), back
    } else if (off.x >= off.y) {
        uv = rel.x > 0.5f ? Vec2(rel.z, rel.y) : Vec2(1.f - rel.z, rel.y);  // right (+x), left
    } else {
        uv = rel.y > 0.5f ? Vec2(rel.x, rel.z) : Vec2(rel.x, 1.f - rel.z);  // top (+y), bottom
    }
    if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) return std::nullopt;
    return glm::clamp(uv, Vec2(0.f), Vec2(1.f));
}

}  // namespace engine
