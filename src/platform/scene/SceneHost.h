#pragma once
// What the scene's own components (camera, rigid body, and the UI and controls above them) need
// from the runtime that runs them, and no more: the loaded scenes, the screen, the input, rays
// into the world and the state of rigid bodies. The runtime implements it and hands it to every
// component it attaches; the scene layer never sees the runtime itself.

#include <optional>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Input;
class Rigidbody;
class Scene;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.f};
    Vec3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;
    GameObject& gameObject() const;
};

/// A rigid body's simulated state, kept by the physics world while the body is registered.
class BodyPort {
public:
    virtual ~BodyPort() = default;
    virtual Vec3 Velocity(const Rigidbody& body) const = 0;
    virtual void SetVelocity(Rigidbody& body, Vec3 v) = 0;
    virtual void AddImpulse(Rigidbody& body, Vec3 impulse) = 0;
    virtual void SetDrag(Rigidbody& body, float drag) = 0;
    virtual void SetUseGravity(Rigidbody& body, bool on) = 0;
    virtual void Sleep(Rigidbody& body) = 0;
    virtual void WakeUp(Rigidbody& body) = 0;
    virtual bool IsSleeping(const Rigidbody& body) const = 0;
};

class SceneHost {
public:
    virtual ~SceneHost() = default;
    /// The persistent scene and the active one, in update order.
    virtual std::vector<const Scene*> Scenes() const = 0;
    virtual Vec2 ScreenSize() const = 0;
    /// Safe area in pixels (x, y, w, h).
    virtual Vec4 SafeArea() const = 0;
    virtual engine::Input& Input() = 0;
    /// Nearest solid, enabled collider along the ray (triggers are skipped).
    virtual std::optional<RaycastHit> RaycastWorld(Vec3 origin, Vec3 direction,
                                                   float maxDistance) const = 0;
    virtual BodyPort& Bodies() = 0;
};

}  // namespace engine
