#pragma once
// The level-2 script's own part of Level01: the mother's morning (mangoes, treadmill, shower,
// face wash, perfume, warm food, the oven cleaned).

#include "platform/scene/TypeRegistry.h"

namespace game {

struct Level2ScriptFields {
    static constexpr const char* kPartName = "Level2Script";
    static void Describe(engine::PartBuilder<Level2ScriptFields>& part);

    bool isLevel02EggTaskPointGone = false;  ///< the mango task has started
    bool isLevel02MangoArrangeComplete = false;
    bool isGoneToNearTreadmill = false;
    bool isFaceWashBlinking = false;
    bool isWashingFaceCompleted = false;
    bool isPerfumeBlinking = false;
    bool isPerfumeApplied = false;
    bool isInKitchenPointForOvenCleaning = false;  ///< the oven is clean enough

    engine::GameObject* mangoDragDropTask = nullptr;
    engine::GameObject* treadmillPoint = nullptr;
    engine::GameObject* ovenCleaningPoint = nullptr;
    engine::GameObject* ovenCleaningTask = nullptr;
};

}  // namespace game
