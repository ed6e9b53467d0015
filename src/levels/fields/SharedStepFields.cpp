/*
 * Registers the step fields shared between scripts in four named groups, which PartName hands out
 * one by one.
 */
#include "levels/fields/SharedStepFields.h"

namespace game {

void SharedStepFields::Describe(engine::PartBuilder<SharedStepFields>& part) {
    using T = SharedStepFields;
    // Order matters: a Field belongs to the Group called before it, so bathPoint and
    // isShowerStarted fall under "SharedSteps/Shower".
    part.Group(kKitchen)
        .Field("kitchenPoint", &T::kitchenPoint)
        .Field("directionArrowKitchen", &T::directionArrowKitchen)
        .Group(kBathroom)
        .Field("directionArrowBathroom", &T::directionArrowBathroom)
        .Field("isHandWashCompletedStep01", &T::isHandWashCompletedStep01)
        .Group(kShower)
        .Field("bathPoint", &T::bathPoint)
        .Field("isShowerStarted", &T::isShowerStarted)
        .Group(kEggs)
        .Field("eggDragDropTask", &T::eggDragDropTask);
}

}  // namespace game
