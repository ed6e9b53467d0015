/*
 * Keeps the derived data of a world in line with its bodies and colliders, for the code that
 * edits, steps and queries it. A moved body goes through PlaceBodyColliders to PlaceCollider,
 * which rebuilds the placed shape and its bounds and refits the tree of a static collider.
 * WakeBodiesIn relies on those bounds being current. Functions that take a slot expect it to be
 * live.
 */
#include "platform/physics/WorldState.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace engine::physics {
namespace {
// Sleeping bodies within this distance of geometry that moves or vanishes are woken.
constexpr float kWakeMargin = 0.05f;
}  // namespace

StaticTree& TreeOf(WorldState& w, const ColliderRecord& c) {
    return c.isTrigger ? w.triggerTree : w.staticTree;
}

bool IsActive(const WorldState& w, const ColliderRecord& c) {
    if (!c.enabled) return false;
    if (c.body == kNoBody) return true;
    const BodyRecord* b = w.bodies.At(c.body);
    return b && b->enabled;
}

ColliderId IdOfCollider(const WorldState& w, uint32_t index) {
    return {index, w.colliders.GenerationOf(index)};
}

void PlaceCollider(WorldState& w, uint32_t index) {
    ColliderRecord& c = *w.colliders.At(index);
    Pose world = c.pose;
    if (c.body != kNoBody) world = w.bodies.At(c.body)->pose.Compose(c.pose);
    c.placed = Place(c.shape, Normalized(world));
    c.bounds = Bounds(c.placed);
    // Moving colliders are in no tree; their bounds are scanned directly, so storing them is
    // enough.
    if (c.isStatic) TreeOf(w, c).Update(index, c.bounds);
}

void PlaceBodyColliders(WorldState& w, uint32_t body) {
    for (uint32_t c : w.bodies.At(body)->colliders)
        PlaceCollider(w, c);
}

void WakeBodiesIn(WorldState& w, const Aabb& area) {
    Aabb grown = area.Expanded(kWakeMargin);
    // Everything in this list rides on a body, so the body lookup needs no kNoBody test.
    for (uint32_t index : w.movingColliders) {
        const ColliderRecord& c = *w.colliders.At(index);
        BodyRecord& b = *w.bodies.At(c.body);
        if (b.sleeping && c.bounds.Overlaps(grown)) {
            b.sleeping = false;
            b.restTime = 0.f;
        }
    }
}

void ForgetCollider(WorldState& w, uint32_t index) {
    std::erase_if(w.triggerPairs, [index](const TriggerPair& p) {
        return p.trigger.index == index || p.other.index == index;
    });
    // Contacts are matched by slot alone, so a leftover would hand its impulses to a new collider
    // in the same slot.
    std::erase_if(w.contacts, [index](const ContactConstraint& c) {
        return c.colliderA == index || c.colliderB == index;
    });
}

void StopNonFinite(WorldState& w, uint32_t body, const char* what) {
    BodyRecord& b = *w.bodies.At(body);
    b.velocity = Vec3(0.f);
    b.hasKinematicTarget = false;
    if (b.warnedNonFinite) return;
    b.warnedNonFinite = true;
    log::Warning("physics: body " + std::to_string(body) + " was given a non-finite " + what +
                 "; it stops where it is");
}

}  // namespace engine::physics
