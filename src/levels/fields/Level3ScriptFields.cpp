/*
 * Registers the level-3 flags, cleaning points and task objects as the part a row selects with
 * LevelPart::Level3Script.
 */
#include "levels/fields/Level3ScriptFields.h"

namespace game {

void Level3ScriptFields::Describe(engine::PartBuilder<Level3ScriptFields>& part) {
    using T = Level3ScriptFields;
    // A new member of the struct stays unknown to the registry until it gets its own Field call
    // here.
    part.Field("isTVCleanDone", &T::isTVCleanDone)
        .Field("isTVCleanDoneState02", &T::isTVCleanDoneState02)
        .Field("isCommodeCleaningDone01", &T::isCommodeCleaningDone01)
        .Field("isCommodeCleaningDone02", &T::isCommodeCleaningDone02)
        .Field("tvCleaningPoint", &T::tvCleaningPoint)
        .Field("tvCleaningTask", &T::tvCleaningTask)
        .Field("commodeCleanPoint", &T::commodeCleanPoint)
        .Field("commodeCleaningTask", &T::commodeCleaningTask);
}

}  // namespace game
