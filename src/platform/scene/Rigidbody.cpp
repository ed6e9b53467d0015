#include "platform/scene/Rigidbody.h"

#include "platform/runtime/Engine.h"
#include "platform/runtime/PhysicsBridge.h"

namespace engine {

Vec3 Rigidbody::velocity() const {
    return registered && HasEngine() ? engine().Physics().Velocity(*this) : velocity_;
}
void Rigidbody::SetVelocity(Vec3 v) {
    if (registered && HasEngine())
        engine().Physics().SetVelocity(*this, v);
    else
        velocity_ = v;
}
void Rigidbody::AddImpulse(Vec3 impulse) {
    if (registered && HasEngine())
        engine().Physics().AddImpulse(*this, impulse);
    else
        velocity_ += impulse / (mass > 0.f ? mass : 1.f);
}
void Rigidbody::SetDrag(float d) {
    drag = d;
    if (registered && HasEngine()) engine().Physics().SetDrag(*this, d);
}
void Rigidbody::SetUseGravity(bool on) {
    useGravity = on;
    if (registered && HasEngine()) engine().Physics().SetUseGravity(*this, on);
}
void Rigidbody::Sleep() {
    if (registered && HasEngine())
        engine().Physics().Sleep(*this);
    else
        sleeping_ = true;
}
void Rigidbody::WakeUp() {
    if (registered && HasEngine())
        engine().Physics().WakeUp(*this);
    else
        sleeping_ = false;
}
bool Rigidbody::IsSleeping() const {
    return registered && HasEngine() ? engine().Physics().IsSleeping(*this) : sleeping_;
}

}  // namespace engine
