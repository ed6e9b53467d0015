/*
 * Registers the level-5 flags, points and task objects as the part a row selects with
 * LevelPart::Level5Script.
 */
#include "levels/fields/Level5ScriptFields.h"

namespace game {

void Level5ScriptFields::Describe(engine::PartBuilder<Level5ScriptFields>& part) {
    using T = Level5ScriptFields;
    // The egg task is absent because SharedStepFields registers it, under "SharedSteps/Eggs".
    part.Field("isBabyOnCradleDone", &T::isBabyOnCradleDone)
        .Field("isPhotoFrameCleanDone", &T::isPhotoFrameCleanDone)
        .Field("isShoeClothArranged", &T::isShoeClothArranged)
        .Field("photoFrameCleaningPoint", &T::photoFrameCleaningPoint)
        .Field("photoFrameCleaningTask", &T::photoFrameCleaningTask)
        .Field("shoeClothArrangePoint", &T::shoeClothArrangePoint)
        .Field("shoeClothDragDropTask", &T::shoeClothDragDropTask);
}

}  // namespace game
