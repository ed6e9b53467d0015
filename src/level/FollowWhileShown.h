#pragma once
// Marks that go with an object while it is shown: a glow round a refill object and its mark on
// the minimap appear where the object is whenever the meter puts it out, and go with it.

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

class FollowWhileShown : public engine::Behaviour {
public:
    engine::GameObject* target = nullptr;
    std::vector<engine::GameObject*> marks;  ///< placed at the target, shown while it is

    void Update() override;

    static constexpr const char* kTypeName = "FollowWhileShown";

    static void Describe(engine::TypeBuilder<FollowWhileShown>& type);
};

}  // namespace game
