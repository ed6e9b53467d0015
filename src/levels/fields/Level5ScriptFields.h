#pragma once
// The level-5 script's own part of Level01: back home with the baby (the cradle, the food warmed
// for the sofa, the photo frame in the study, the kids' shoes and clothes, the eggs, the hands
// washed). The eggs use level 2's egg flags and the shared egg task.

#include "platform/scene/TypeRegistry.h"

namespace game {

struct Level5ScriptFields {
    static constexpr const char* kPartName = "Level5Script";
    static void Describe(engine::PartBuilder<Level5ScriptFields>& part);

    bool isBabyOnCradleDone = false;
    bool isPhotoFrameCleanDone = false;
    bool isShoeClothArranged = false;

    engine::GameObject* photoFrameCleaningPoint = nullptr;
    engine::GameObject* photoFrameCleaningTask = nullptr;
    engine::GameObject* shoeClothArrangePoint = nullptr;
    engine::GameObject* shoeClothDragDropTask = nullptr;
};

}  // namespace game
