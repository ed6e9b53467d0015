#pragma once
// A body that physics moves. Velocity and sleep live in the physics world once the scene runs;
// before that (and in scenes without physics) the fields below hold the values.

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    float mass = 1.f;
    float drag = 0.f;  ///< linear drag
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = true;

    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    /// Adds an impulse: the velocity changes by impulse / mass.
    void AddImpulse(Vec3 impulse);
    void SetDrag(float d);
    void SetUseGravity(bool on);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Physics bookkeeping (the runtime's physics bridge).
    std::uint32_t physicsIndex = 0;
    bool registered = false;

private:
    Vec3 velocity_{0.f};
    bool sleeping_ = false;
    friend class PhysicsBridge;
};

}  // namespace engine
