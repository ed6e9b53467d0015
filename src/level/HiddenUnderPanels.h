#pragma once
// Keeps a piece of the HUD out of sight while one of the panels over it is up (the hint bar
// under the reward and level-end panels): the piece is hidden, not changed, so its text is still
// there when the panel goes.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

class HiddenUnderPanels : public engine::Behaviour {
public:
    engine::GameObject* hidden = nullptr;
    std::vector<engine::GameObject*> panels;

    void Update() override;

    static constexpr const char* kTypeName = "HiddenUnderPanels";

    static void Describe(engine::TypeBuilder<HiddenUnderPanels>& type);
};

}  // namespace game
