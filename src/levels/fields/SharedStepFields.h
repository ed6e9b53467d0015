#pragma once
// Step fields that more than one level script uses: the kitchen's point and arrow, the
// bathroom's arrow and the basin step, the shower's point, the eggs for their holder. Each is a
// group, so a level wires only the ones its script reaches.

#include "platform/scene/TypeRegistry.h"

namespace game {

struct SharedStepFields {
    static constexpr const char* kPartName = "SharedSteps";
    static constexpr const char* kKitchen = "SharedSteps/Kitchen";
    static constexpr const char* kBathroom = "SharedSteps/Bathroom";
    static constexpr const char* kShower = "SharedSteps/Shower";
    static constexpr const char* kEggs = "SharedSteps/Eggs";
    static void Describe(engine::PartBuilder<SharedStepFields>& part);

    // The kitchen.
    engine::GameObject* kitchenPoint = nullptr;
    engine::GameObject* directionArrowKitchen = nullptr;
    // The bathroom's basin.
    engine::GameObject* directionArrowBathroom = nullptr;
    bool isHandWashCompletedStep01 = false;
    // The shower.
    engine::GameObject* bathPoint = nullptr;
    bool isShowerStarted = false;
    // The eggs for their holder in the kitchen (a drop play area counted by the basket sensor).
    engine::GameObject* eggDragDropTask = nullptr;
};

}  // namespace game
