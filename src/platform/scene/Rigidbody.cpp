/*
 * Routes motion calls to the physics world once the body is registered and has a host, and to
 * local fields before that. Drag and gravity are written to their public fields in both cases, so
 * those fields match the last value set through these methods.
 */
#include "platform/scene/Rigidbody.h"

#include "platform/scene/SceneHost.h"

namespace engine {

Vec3 Rigidbody::velocity() const {
    return registered && HasHost() ? host().Bodies().Velocity(*this) : velocity_;
}
void Rigidbody::SetVelocity(Vec3 v) {
    if (registered && HasHost())
        host().Bodies().SetVelocity(*this, v);
    else
        velocity_ = v;
}
void Rigidbody::AddImpulse(Vec3 impulse) {
    // An impulse of 6 on mass 2 adds 3 to the velocity; a mass of zero or less counts as 1, which
    // avoids dividing by zero.
    if (registered && HasHost())
        host().Bodies().AddImpulse(*this, impulse);
    else
        velocity_ += impulse / (mass > 0.f ? mass : 1.f);
}
void Rigidbody::SetDrag(float d) {
    drag = d;
    if (registered && HasHost()) host().Bodies().SetDrag(*this, d);
}
void Rigidbody::SetUseGravity(bool on) {
    useGravity = on;
    if (registered && HasHost()) host().Bodies().SetUseGravity(*this, on);
}
void Rigidbody::Sleep() {
    if (registered && HasHost())
        host().Bodies().Sleep(*this);
    else
        sleeping_ = true;
}
void Rigidbody::WakeUp() {
    if (registered && HasHost())
        host().Bodies().WakeUp(*this);
    else
        sleeping_ = false;
}
bool Rigidbody::IsSleeping() const {
    return registered && HasHost() ? host().Bodies().IsSleeping(*this) : sleeping_;
}

}  // namespace engine
