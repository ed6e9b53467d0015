/*
 * Turns the distance walked on the ground into step sounds that match the floor. Start gathers the
 * floor boxes and forgets the last position; each physics step then measures the horizontal move
 * since the one before, adds it to a running distance while the body walks, and at a full stride
 * looks up the floor and plays its sound. Floors added after Start are not seen until it runs
 * again.
 */
#include "player/Footsteps.h"

#include <cmath>

#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFeetBelowOrigin = 2.5f;  // how far under the rig's origin a floor may lie
constexpr float kStillSpeed = 0.4f;       // slower than this (m/s) is standing still
constexpr float kJump = 0.5f;  // farther than this in one step is a move to a new place, no walk

}  // namespace

void FloorSurface::Describe(TypeBuilder<FloorSurface>& type) {
    // The kind ends a sound name, such as "step_rug", hence the fixed set; an empty string reports
    // no error.
    type.Field("kind", &FloorSurface::kind).Validate([](const FloorSurface& f) {
        return f.kind == "wood" || f.kind == "tiles" || f.kind == "rug"
                   ? std::string()
                   : "kind must be \"wood\", \"tiles\" or \"rug\", not \"" + f.kind + "\"";
    });
}

void Footsteps::Describe(TypeBuilder<Footsteps>& type) {
    type.Field("stride", &Footsteps::stride).Validate([](const Footsteps& f) {
        return f.stride > 0.f ? std::string() : std::string("stride must be above 0");
    });
}

void Footsteps::Start() {
    floors_.clear();
    for (const Scene* scene : engine().Scenes())
        for (FloorSurface* f : scene->FindComponents<FloorSurface>())
            floors_.emplace_back(f);
    placed_ = false;
}

std::string Footsteps::FloorAt(Vec3 feet) const {
    const FloorSurface* best = nullptr;
    float bestTop = 0.f;
    for (const WeakRef<Component>& ref : floors_) {
        const auto* f = static_cast<const FloorSurface*>(ref.Get());
        if (!f || !f->gameObject().activeInHierarchy()) continue;
        const Mat4& world = f->transform().WorldMatrix();
        const Vec3 local = Vec3(glm::inverse(world) * Vec4(feet, 1.f));
        // In the box's own space its sides lie 0.5 from the centre, whatever its scale or turn.
        if (std::abs(local.x) > 0.5f || std::abs(local.z) > 0.5f) continue;
        const float top = Vec3(world * Vec4(0.f, 0.5f, 0.f, 1.f)).y;
        // For a point at height 1, tops from -1.5 to 1.05 qualify: boards at 0 and a rug at 0.02
        // both do, and the rug wins.
        if (top > feet.y + 0.05f || top < feet.y - kFeetBelowOrigin) continue;
        if (!best || top > bestTop) {
            best = f;
            bestTop = top;
        }
    }
    return best ? best->kind : "wood";
}

void Footsteps::FixedUpdate() {
    const auto* body = gameObject().GetComponent<RigidbodyFirstPersonController>();
    const Vec3 at = transform().position();
    if (!placed_) {
        last_ = at;
        placed_ = true;
        return;
    }
    Vec3 moved = at - last_;
    moved.y = 0.f;
    // Stored before the tests, so a jump to a new place is not measured again.
    last_ = at;
    const float step = glm::length(moved);
    const bool walking =
        body && body->Grounded() && step > kStillSpeed * GameTime::kFixedDeltaTime && step < kJump;
    if (!walking) {
        // The cap only lowers the distance: with a stride of 0.75, 0.6 drops to 0.375 and 0.1
        // stays.
        walked_ = std::min(walked_, stride * 0.5f);  // the first step comes soon after a stop
        return;
    }
    walked_ += step;
    if (walked_ < stride) return;
    // Keeps the surplus: 0.80 leaves 0.05 towards the next step.
    walked_ -= stride;
    engine().Sounds().PlayAt("step_" + FloorAt(at), gameObject(), 0.5f);
}

}  // namespace game
