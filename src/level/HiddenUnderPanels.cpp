/*
 * Each frame makes the piece active exactly when no listed panel is active in the hierarchy; null
 * panels count as closed.
 */
#include "level/HiddenUnderPanels.h"

#include "platform/scene/GameObject.h"

namespace game {

void HiddenUnderPanels::Update() {
    if (!hidden) return;
    bool covered = false;
    for (engine::GameObject* p : panels)
        covered = covered || (p && p->activeInHierarchy());
    // Equal values mean the state is wrong: active while covered, or inactive while clear.
    if (hidden->activeSelf() == covered) hidden->SetActive(!covered);
}

void HiddenUnderPanels::Describe(engine::TypeBuilder<HiddenUnderPanels>& type) {
    type.Field("hidden", &HiddenUnderPanels::hidden).Field("panels", &HiddenUnderPanels::panels);
}

}  // namespace game
