// Ray casts, sphere casts and sphere overlaps against the world's colliders.

#include <algorithm>
#include <cmath>

#include "platform/physics/ShapeCast.h"
#include "platform/physics/World.h"
#include "platform/physics/WorldState.h"

namespace engine::physics {
namespace {

bool Accepts(const WorldState& w, const ColliderRecord& c, const QueryFilter& filter) {
    if (!IsActive(w, c)) return false;
    if (c.isTrigger && !filter.hitTriggers) return false;
    // Slot and generation must both match. A slot can be reused after its body is destroyed, and a
    // stale handle must not hide the body that lives there now.
    if (filter.ignoreBody.IsSet() && c.body == filter.ignoreBody.index &&
        w.bodies.GenerationOf(c.body) == filter.ignoreBody.generation)
        return false;
    return true;
}

// Slab test: each axis narrows the stretch of the ray that may lie in the box, and an empty
// stretch is a miss. With x from 2 to 4, a ray from x = 0 along +x gets enter 2 and exit 4; with
// maxT 1, exit stays 1 and the box is rejected. An origin inside passes, since enter starts at 0.
bool RayMeetsBox(const Aabb& box, Vec3 o, Vec3 u, float maxT) {
    float enter = 0.f, exit = maxT;
    for (int i = 0; i < 3; ++i) {
        // A ray almost parallel to this pair of faces would divide by about zero, so only the
        // origin's place between them counts.
        if (std::abs(u[i]) < 1e-20f) {
            if (o[i] < box.min[i] || o[i] > box.max[i]) return false;
            continue;
        }
        float t1 = (box.min[i] - o[i]) / u[i], t2 = (box.max[i] - o[i]) / u[i];
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
        if (enter > exit) return false;
    }
    return true;
}

constexpr float kGrazingCos = 0.02f;  // cos(89 degrees): a hit this flat is a graze

std::optional<RayHit> Cast(const WorldState& w, Vec3 origin, float radius, Vec3 direction,
                           float maxDistance, const QueryFilter& filter) {
    // Infinity is a legal maxDistance, so only NaN and negative values are refused here.
    if (!IsFinite(origin) || !IsFinite(direction) || !std::isfinite(radius) || radius < 0.f ||
        std::isnan(maxDistance) || maxDistance < 0.f)
        return std::nullopt;
    float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(len > 0.f)) return std::nullopt;
    Vec3 dir = direction / len;

    std::optional<RayHit> best;
    uint32_t bestIndex = 0;
    // Runs for each candidate and lowers maxT to the best distance so far, which shortens the rest
    // of the search. The graze test applies to spheres only: a normal-to-direction dot of -0.01 is
    // sliding, -0.5 is a hit. Rays, with radius 0, keep flat hits.
    auto test = [&](uint32_t index, float& maxT) {
        const ColliderRecord& c = *w.colliders.At(index);
        if (!Accepts(w, c, filter)) return;
        auto hit = CastSphere(c.placed, origin, dir, radius, maxT);
        if (!hit) return;
        // A sphere that slides along a face it touches (the ground check beside a cabinet) does
        // not hit it: only what it moves into counts. Grazing an edge by a degree is sliding
        // too, or a player pressed against a table's overhang would stand on its side.
        if (radius > 0.f && glm::dot(hit->normal, dir) > -kGrazingCos) return;
        // Equal distances go to the lower slot, whatever order the search found them in.
        if (best && (hit->distance > best->distance ||
                     (hit->distance == best->distance && index > bestIndex)))
            return;
        RayHit r;
        r.collider = IdOfCollider(w, index);
        if (c.body != kNoBody) r.body = {c.body, w.bodies.GenerationOf(c.body)};
        r.point = hit->point;
        r.normal = hit->normal;
        r.distance = hit->distance;
        r.userData = c.userData;
        best = r;
        bestIndex = index;
        maxT = hit->distance;
    };
    float maxT = maxDistance;
    // The three searches share one maxT, so a close static hit spares work in the later ones.
    w.staticTree.CastRay(origin, dir, maxT, radius, test);
    if (filter.hitTriggers) w.triggerTree.CastRay(origin, dir, maxT, radius, test);
    for (uint32_t index : w.movingColliders) {
        // Moving colliders are in no tree, so a cheap box test comes first. Growing the box by the
        // radius turns the sphere sweep into a ray test; it may let a near miss through at the
        // corners, which the exact cast then settles.
        if (RayMeetsBox(w.colliders.At(index)->bounds.Expanded(radius), origin, dir, maxT))
            test(index, maxT);
    }
    return best;
}

}  // namespace

std::optional<RayHit> World::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                     const QueryFilter& filter) const {
    return Cast(*state_, origin, 0.f, direction, maxDistance, filter);
}

std::optional<RayHit> World::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                        float maxDistance, const QueryFilter& filter) const {
    return Cast(*state_, origin, radius, direction, maxDistance, filter);
}

void World::OverlapSphere(Vec3 center, float radius, std::vector<ColliderId>& out,
                          const QueryFilter& filter) const {
    out.clear();
    // `out` is already cleared, so bad input gives an empty result rather than the caller's old
    // contents.
    if (!IsFinite(center) || !std::isfinite(radius) || radius < 0.f) return;
    const WorldState& w = *state_;
    Aabb area{center - Vec3(radius), center + Vec3(radius)};
    std::vector<uint32_t> found;
    auto test = [&](uint32_t index) {
        const ColliderRecord& c = *w.colliders.At(index);
        // The comparison is strict: a shape exactly 1 unit from the center is not found with
        // radius 1.
        if (Accepts(w, c, filter) && SignedDistance(c.placed, center) < radius)
            found.push_back(index);
    };
    w.staticTree.Query(area, test);
    if (filter.hitTriggers) w.triggerTree.Query(area, test);
    for (uint32_t index : w.movingColliders)
        if (w.colliders.At(index)->bounds.Overlaps(area)) test(index);
    // Hits arrive in tree order and then list order; sorting the slots makes the result
    // independent of how the trees are built.
    std::sort(found.begin(), found.end());
    for (uint32_t index : found)
        out.push_back(IdOfCollider(w, index));
}

}  // namespace engine::physics
