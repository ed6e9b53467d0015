#include "platform/runtime/PhysicsBridge.h"

#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"

namespace engine {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

struct PhysicsBridge::Impl {
    Engine& engine;
};

PhysicsBridge::PhysicsBridge(Engine& engine) : impl_(std::make_unique<Impl>(Impl{engine})) {}
PhysicsBridge::~PhysicsBridge() = default;
void PhysicsBridge::AddScene(Scene&) {}
void PhysicsBridge::RemoveScene(Scene&) {}
void PhysicsBridge::Step(float) {}
std::optional<RaycastHit> PhysicsBridge::Raycast(Vec3, Vec3, float, const Rigidbody*) const { return {}; }
std::optional<RaycastHit> PhysicsBridge::SphereCast(Vec3, float, Vec3, float, const Rigidbody*) const { return {}; }
Vec3 PhysicsBridge::Velocity(const Rigidbody&) const { return Vec3(0.f); }
void PhysicsBridge::SetVelocity(Rigidbody&, Vec3) {}
void PhysicsBridge::AddImpulse(Rigidbody&, Vec3) {}
void PhysicsBridge::SetDrag(Rigidbody&, float) {}
void PhysicsBridge::SetUseGravity(Rigidbody&, bool) {}
void PhysicsBridge::Sleep(Rigidbody&) {}
void PhysicsBridge::WakeUp(Rigidbody&) {}
bool PhysicsBridge::IsSleeping(const Rigidbody&) const { return false; }
void PhysicsBridge::Teleport(Rigidbody&, Vec3) {}

}  // namespace engine
