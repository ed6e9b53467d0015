#pragma once
// Inside of a World, shared by its source files: the body and collider records, the broad
// phase, the contacts kept for warm starting and the trigger pairs. Not part of the module's
// public interface.

#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/BodyDesc.h"
#include "platform/physics/ContactConstraint.h"
#include "platform/physics/Ids.h"
#include "platform/physics/MovingPairs.h"
#include "platform/physics/PlacedShape.h"
#include "platform/physics/Pose.h"
#include "platform/physics/SeamWelding.h"
#include "platform/physics/Shape.h"
#include "platform/physics/SlotTable.h"
#include "platform/physics/StaticTree.h"
#include "platform/physics/TriggerEvent.h"
#include "platform/physics/WorldSettings.h"

namespace engine::physics {

inline constexpr uint32_t kNoBody = UINT32_MAX;

/// A body as the world keeps it.
struct BodyRecord {
    BodyType type = BodyType::Dynamic;
    Pose pose;
    Vec3 velocity{0.f};
    float mass = 1.f;
    float invMass = 1.f;  ///< 0 for static and kinematic bodies
    float drag = 0.f;
    bool useGravity = true;
    bool enabled = true;
    bool sleeping = false;
    bool warnedNonFinite = false;
    bool hasKinematicTarget = false;
    Pose kinematicTarget;
    float restTime = 0.f;  ///< seconds spent slower than the sleep speed
    uint64_t userData = 0;
    std::vector<uint32_t> colliders;  ///< collider slots, ascending
};

/// A collider as the world keeps it.
struct ColliderRecord {
    Shape shape;
    uint32_t body = kNoBody;  ///< body slot, or kNoBody for world geometry
    Pose pose;                ///< relative to the body, or the world pose when body-less
    PlacedShape placed;       ///< the shape where it is now
    Aabb bounds;              ///< bounds of `placed`
    bool isTrigger = false;
    bool enabled = true;
    bool isStatic = false;  ///< body-less or on a static body: kept in a static tree
    float friction = 0.6f;
    float restitution = 0.f;
    uint64_t userData = 0;
};

/// A trigger and a collider inside it.
struct TriggerPair {
    ColliderId trigger;
    ColliderId other;
};

/// Everything a World holds.
struct WorldState {
    WorldSettings settings;
    SlotTable<BodyRecord> bodies;
    SlotTable<ColliderRecord> colliders;
    StaticTree staticTree;   ///< static non-trigger colliders
    StaticTree triggerTree;  ///< static triggers
    /// Colliders on kinematic and dynamic bodies, ascending.
    std::vector<uint32_t> movingColliders;
    std::vector<ContactConstraint> contacts;  ///< last step's contacts, by collider pair
    std::vector<TriggerPair> triggerPairs;    ///< current overlaps, by trigger then other slot
    std::vector<TriggerEvent> events;         ///< of the last step
    bool contactsCapped = false;              ///< the last step had more pairs than the cap

    // Scratch space reused by every step.
    std::vector<SolverBody> solverBodies;
    std::vector<int32_t> solverOfBody;
    std::vector<float> speedOfBody;
    std::vector<ContactConstraint> newContacts;
    std::vector<TriggerPair> newPairs;
    std::vector<uint32_t> candidates;
    std::vector<StaticContact> staticContacts;
    MovingSweep sweep;                                       ///< broad phase among moving colliders
    std::vector<std::pair<uint32_t, uint32_t>> movingPairs;  ///< its pairs, by list position
    std::vector<std::pair<uint32_t, uint32_t>> laterPairs;   ///< pairs a wake-up added
    bool contactsCappedNow = false;
};

/// The tree that holds a static collider.
StaticTree& TreeOf(WorldState& w, const ColliderRecord& c);
/// True when the collider takes part in the world (it and its body are enabled).
bool IsActive(const WorldState& w, const ColliderRecord& c);
/// The collider's current handle.
ColliderId IdOfCollider(const WorldState& w, uint32_t index);
/// Places a collider where its body (or its own world pose) says, refitting the broad phase.
void PlaceCollider(WorldState& w, uint32_t index);
/// Places every collider of a body.
void PlaceBodyColliders(WorldState& w, uint32_t body);
/// Wakes sleeping bodies that have a collider overlapping `area`.
void WakeBodiesIn(WorldState& w, const Aabb& area);
/// Forgets the trigger pairs and kept contacts of a collider (no events).
void ForgetCollider(WorldState& w, uint32_t index);
/// Stops a body that was handed a non-finite value, warning once per body.
void StopNonFinite(WorldState& w, uint32_t body, const char* what);
/// Recomputes which non-trigger colliders are inside which triggers and records the events.
void UpdateTriggers(WorldState& w);
/// Advances the simulation by dt (triggers excluded).
void Simulate(WorldState& w, float dt);

}  // namespace engine::physics
