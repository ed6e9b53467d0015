#pragma once
// The level-3 script's own part of Level01: a day at home (the film, the television and the
// commode cleaned, the hands washed, a shower, music on the phone).

#include "platform/scene/TypeRegistry.h"

namespace game {

struct Level3ScriptFields {
    static constexpr const char* kPartName = "Level3Script";
    static void Describe(engine::PartBuilder<Level3ScriptFields>& part);

    bool isTVCleanDone = false;
    bool isTVCleanDoneState02 = false;
    bool isCommodeCleaningDone01 = false;
    bool isCommodeCleaningDone02 = false;

    engine::GameObject* tvCleaningPoint = nullptr;
    engine::GameObject* tvCleaningTask = nullptr;
    engine::GameObject* commodeCleanPoint = nullptr;
    engine::GameObject* commodeCleaningTask = nullptr;
};

}  // namespace game
