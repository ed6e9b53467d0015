/*
 * Each frame puts the marks at the target's position and matches their active state to the
 * target's; a null target hides them.
 */
#include "level/FollowWhileShown.h"

#include "platform/scene/GameObject.h"

namespace game {

void FollowWhileShown::Update() {
    const bool on = target && target->activeInHierarchy();
    for (engine::GameObject* m : marks) {
        if (!m) continue;
        // Moved before being switched on, so a mark never appears at its old place.
        if (on) m->transform().SetPosition(target->transform().position());
        if (m->activeSelf() != on) m->SetActive(on);
    }
}

void FollowWhileShown::Describe(engine::TypeBuilder<FollowWhileShown>& type) {
    type.Field("target", &FollowWhileShown::target).Field("marks", &FollowWhileShown::marks);
}

}  // namespace game
