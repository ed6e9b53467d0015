#pragma once
// A physics world: bodies, the colliders on them or standing alone, one fixed Step at a time,
// trigger events of the last step, and ray, sphere and overlap queries.
// See Physics.h for a walk-through.
//
// Calls with a stale or unset id do nothing and return false (setters) or a neutral value
// (getters). Values that are not finite never enter the world: a body handed one stops where
// it is, and the first such call per body logs a warning.

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/BodyDesc.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/Ids.h"
#include "platform/physics/Pose.h"
#include "platform/physics/QueryTypes.h"
#include "platform/physics/Shape.h"
#include "platform/physics/TriggerEvent.h"
#include "platform/physics/WorldSettings.h"

namespace engine::physics {

struct WorldState;

/// Owns and simulates bodies and colliders. Single-threaded; queries are const but may build
/// the static broad phase on first use.
class World {
public:
    explicit World(const WorldSettings& settings = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- bodies -------------------------------------------------------------------------------
    /// Makes a body; returns an unset id (and logs why) for a non-finite pose, a mass that is
    /// not positive and finite on a dynamic body, or a negative drag.
    BodyId CreateBody(const BodyDesc& desc);
    /// Destroys the body and every collider on it; events of its trigger pairs are dropped.
    bool DestroyBody(BodyId id);
    /// True when the id names a live body.
    bool IsValid(BodyId id) const;

    BodyType GetBodyType(BodyId id) const;      ///< Static for an unknown id
    uint64_t GetBodyUserData(BodyId id) const;  ///< 0 for an unknown id
    Pose GetPose(BodyId id) const;              ///< world pose
    /// Teleports the body (and wakes it and whatever rested on it).
    bool SetPose(BodyId id, const Pose& pose);
    /// Kinematic bodies: reach `target` at the end of the next Step, pushing dynamic bodies on
    /// the way. The rotation is applied at the end of that step, and the velocity that carried
    /// the body there is zero again afterwards.
    bool MoveKinematic(BodyId id, const Pose& target);

    Vec3 GetLinearVelocity(BodyId id) const;  ///< units/s
    /// Sets the velocity of a dynamic or kinematic body; a non-zero value wakes it.
    bool SetLinearVelocity(BodyId id, Vec3 velocity);
    /// Dynamic bodies: velocity changes by impulse / mass; a non-zero impulse wakes the body.
    bool AddImpulse(BodyId id, Vec3 impulse);
    float GetMass(BodyId id) const;  ///< kg; 0 for an unknown id
    /// Dynamic bodies: a positive, finite mass.
    bool SetMass(BodyId id, float mass);
    float GetLinearDrag(BodyId id) const;  ///< 1/s
    /// Drag >= 0; each step v <- v / (1 + drag * dt).
    bool SetLinearDrag(BodyId id, float drag);
    bool GetUseGravity(BodyId id) const;
    /// Turns gravity on or off; turning it on wakes the body.
    bool SetUseGravity(BodyId id, bool useGravity);

    /// Dynamic bodies: stop and stay put until an impulse, a non-zero velocity, a touch from a
    /// moving body, a teleport or WakeUp.
    bool Sleep(BodyId id);
    bool WakeUp(BodyId id);
    bool IsSleeping(BodyId id) const;

    /// A disabled body neither moves nor touches, triggers or is found by queries.
    bool SetBodyEnabled(BodyId id, bool enabled);
    bool IsBodyEnabled(BodyId id) const;

    // --- colliders ----------------------------------------------------------------------------
    /// Makes a collider; returns an unset id (and logs why) for a shape size that is zero,
    /// negative or not finite, a non-finite pose, bad friction or restitution, or a stale body.
    ColliderId CreateCollider(const ColliderDesc& desc);
    /// Destroys a collider; a trigger pair it was part of ends without an exit event.
    bool DestroyCollider(ColliderId id);
    /// True when the id names a live collider.
    bool IsValid(ColliderId id) const;

    /// A disabled collider takes no part in anything. Disabling one inside a trigger forgets the
    /// pair without an exit event; enabling it again inside gives a fresh enter.
    bool SetColliderEnabled(ColliderId id, bool enabled);
    bool IsColliderEnabled(ColliderId id) const;
    /// Moves a collider: the world pose of a body-less one, the pose relative to its body for
    /// one that rides on a body. Wakes bodies resting against it.
    bool SetColliderPose(ColliderId id, const Pose& pose);
    /// The collider's pose in the world.
    Pose GetColliderWorldPose(ColliderId id) const;
    /// The collider's shape (a unit box for an unknown id).
    Shape GetColliderShape(ColliderId id) const;
    BodyId GetColliderBody(ColliderId id) const;  ///< unset for body-less colliders
    bool IsTrigger(ColliderId id) const;
    uint64_t GetColliderUserData(ColliderId id) const;  ///< 0 for an unknown id

    // --- simulation ---------------------------------------------------------------------------
    /// Advances the world by `dt` seconds (the game uses 0.02): drag, gravity, contacts with
    /// friction, integration, sleep, then trigger events.
    void Step(float dt);
    /// Trigger crossings of the last Step, exits first, each group in order of trigger slot then
    /// other collider slot.
    const std::vector<TriggerEvent>& TriggerEvents() const;

    // --- queries ------------------------------------------------------------------------------
    /// Nearest collider along the ray within maxDistance (may be infinite). A collider that
    /// holds the origin is not reported.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                  const QueryFilter& filter = {}) const;
    /// Nearest collider touched by a sphere swept from `origin`. A collider that the sphere
    /// already overlaps at the start is not reported.
    std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     const QueryFilter& filter = {}) const;
    /// Colliders overlapping the sphere, in slot order (replaces the contents of `out`).
    void OverlapSphere(Vec3 center, float radius, std::vector<ColliderId>& out,
                       const QueryFilter& filter = {}) const;

private:
    std::unique_ptr<WorldState> state_;
};

}  // namespace engine::physics
