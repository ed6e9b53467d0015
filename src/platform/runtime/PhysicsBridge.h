#pragma once
// Maps the scene's colliders and rigid bodies onto the physics world: registers them when a
// scene loads, moves the physics shapes of objects the game moved, writes simulated poses back
// to transforms, and calls OnTriggerEnter/Exit on the behaviours of both objects.

#include <memory>
#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/SceneHost.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Rigidbody;
class Scene;

class PhysicsBridge final : public BodyPort {
public:
    explicit PhysicsBridge(Engine& engine);
    ~PhysicsBridge();
    PhysicsBridge(const PhysicsBridge&) = delete;
    PhysicsBridge& operator=(const PhysicsBridge&) = delete;

    /// Registers the colliders and bodies of a scene that has just loaded.
    void AddScene(Scene& scene);
    /// Forgets the colliders and bodies of a scene that is about to unload.
    void RemoveScene(Scene& scene);

    /// One physics step of `dt` seconds (after the behaviours' FixedUpdate).
    void Step(float dt);

    /// Nearest solid, enabled collider along the ray (triggers are skipped); a shape that
    /// contains the origin is not reported. `ignore`: a body to look through.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      const Rigidbody* ignore = nullptr) const;
    std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                         float maxDistance,
                                         const Rigidbody* ignore = nullptr) const;

    // Rigid body state, for Rigidbody's methods.
    Vec3 Velocity(const Rigidbody& body) const override;
    void SetVelocity(Rigidbody& body, Vec3 v) override;
    void AddImpulse(Rigidbody& body, Vec3 impulse) override;
    void SetDrag(Rigidbody& body, float drag) override;
    void SetUseGravity(Rigidbody& body, bool on) override;
    void Sleep(Rigidbody& body) override;
    void WakeUp(Rigidbody& body) override;
    bool IsSleeping(const Rigidbody& body) const override;
    /// Moves a body at once (teleport), keeping its velocity.
    void Teleport(Rigidbody& body, Vec3 position);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
