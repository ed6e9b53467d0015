/*
 * Registers the level-2 flags and objects under their member names, as one part of Level01 that a
 * table row selects with LevelPart::Level2Script.
 */
#include "levels/fields/Level2ScriptFields.h"

namespace game {

void Level2ScriptFields::Describe(engine::PartBuilder<Level2ScriptFields>& part) {
    using T = Level2ScriptFields;
    // These flags matter beyond level 2: the level-5 script uses the egg flags for its own eggs,
    // so a change in their meaning affects both scripts.
    part.Field("isLevel02EggTaskPointGone", &T::isLevel02EggTaskPointGone)
        .Field("isLevel02MangoArrangeComplete", &T::isLevel02MangoArrangeComplete)
        .Field("isGoneToNearTreadmill", &T::isGoneToNearTreadmill)
        .Field("isFaceWashBlinking", &T::isFaceWashBlinking)
        .Field("isWashingFaceCompleted", &T::isWashingFaceCompleted)
        .Field("isPerfumeBlinking", &T::isPerfumeBlinking)
        .Field("isPerfumeApplied", &T::isPerfumeApplied)
        .Field("isInKitchenPointForOvenCleaning", &T::isInKitchenPointForOvenCleaning)
        .Field("mangoDragDropTask", &T::mangoDragDropTask)
        .Field("treadmillPoint", &T::treadmillPoint)
        .Field("ovenCleaningPoint", &T::ovenCleaningPoint)
        .Field("ovenCleaningTask", &T::ovenCleaningTask);
}

}  // namespace game
