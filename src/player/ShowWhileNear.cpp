/*
 * Measures the distance to the player on every update, keeps the answer for near() and switches
 * the other object to match.
 */
#include "player/ShowWhileNear.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void ShowWhileNear::Start() {
    // Sets the right state at once, before the first regular update.
    Update();
}

void ShowWhileNear::Update() {
    if (!player) {
        near_ = false;
        Show(false);
        return;
    }
    const Vec3 d = player->transform().position() - transform().position();
    // Compares squares and includes the edge: with radius 2, an offset of (1.2, 0, 1.6) gives
    // exactly 4 and is near.
    near_ = glm::dot(d, d) <= radius * radius;
    Show(near_);
}

void ShowWhileNear::OnDisable() {
    // Nobody to be near any more: the button must not linger on screen.
    near_ = false;
    Show(false);
}

void ShowWhileNear::Show(bool on) {
    if (shown && shown->activeSelf() != on) shown->SetActive(on);
}

void ShowWhileNear::Describe(TypeBuilder<ShowWhileNear>& type) {
    type.Field("player", &ShowWhileNear::player)
        .Field("shown", &ShowWhileNear::shown)
        .Field("radius", &ShowWhileNear::radius)
        .Validate([](const ShowWhileNear& s) {
            return s.radius > 0.f ? std::string() : std::string("radius must be above 0");
        });
}

}  // namespace game
