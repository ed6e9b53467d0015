#include "player/HeadTurn.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Elementary.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/time/GameTime.h"

namespace game {

using namespace engine;

void HeadTurn::Describe(engine::TypeBuilder<HeadTurn>& type) {
    type.Field("target", &HeadTurn::target)
        .Field("maxYaw", &HeadTurn::maxYaw)
        .Field("maxPitch", &HeadTurn::maxPitch)
        .Field("turnRate", &HeadTurn::turnRate);
}

namespace {
constexpr float kDegrees = 57.2957795f;
// Someone further round than this is behind the character: it does not crane for them (and a
// target straight behind does not flip the head from one limit to the other).
constexpr float kBehindDegrees = 150.f;
}  // namespace

void HeadTurn::Awake() {
    rest_ = transform().localRotation();
}

bool HeadTurn::LookPoint(Vec3& out) const {
    if (target) {
        if (!target->activeInHierarchy()) return false;
        out = target->transform().position();
        return true;
    }
    const Camera* view = HasHost() ? MainCamera(host().Scenes()) : nullptr;
    if (!view) return false;
    out = view->transform().position();
    return true;
}

void HeadTurn::Update() {
    float goalYaw = 0.f, goalPitch = 0.f;
    Vec3 point;
    if (LookPoint(point)) {
        const Transform* parent = transform().parent();
        const Quat frame = (parent ? parent->rotation() : Quat{1.f, 0.f, 0.f, 0.f}) * rest_;
        const Vec3 d = glm::inverse(frame) * (point - transform().position());
        const float across = std::sqrt(d.x * d.x + d.z * d.z);
        const float yaw = math::Atan2(d.x, d.z) * kDegrees;
        if (IsFinite(d) && across + std::abs(d.y) > 1e-4f && std::abs(yaw) < kBehindDegrees) {
            goalYaw = std::clamp(yaw, -maxYaw, maxYaw);
            goalPitch = std::clamp(math::Atan2(-d.y, across) * kDegrees, -maxPitch, maxPitch);
        }
    }
    // Eases by the same share of the way in any frame rate; a paused game holds the head.
    const float share = 1.f - math::Exp(-std::max(turnRate, 0.f) * Time().deltaTime());
    yaw_ += (goalYaw - yaw_) * share;
    pitch_ += (goalPitch - pitch_) * share;
    Pose();
}

void HeadTurn::OnDisable() {
    if (!awoken()) return;  // never posed: nothing to put back
    yaw_ = pitch_ = 0.f;
    Pose();
}

void HeadTurn::SetEnabled(bool on) {
    if (!on && enabled()) OnDisable();
    Behaviour::SetEnabled(on);
}

void HeadTurn::Pose() {
    transform().SetLocalRotation(rest_ * EulerDegrees({pitch_, yaw_, 0.f}));
}

}  // namespace game
