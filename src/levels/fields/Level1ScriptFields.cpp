/*
 * Ties the level-1 step flags and scene objects to the names by which the registry knows them.
 * Level01::Describe adds this struct as one part of the controller, and a table row that lists
 * LevelPart::Level1Script asks for it through kPartName. Only member pointers are handed over
 * here, so no Level01 object has to exist yet.
 */
#include "levels/fields/Level1ScriptFields.h"

namespace game {

// Level01 inherits this struct beside the other field structs, so a member name must stay unique
// among them: the same name in two bases would make its use inside Level01 ambiguous.
void Level1ScriptFields::Describe(engine::PartBuilder<Level1ScriptFields>& part) {
    using T = Level1ScriptFields;
    // Each string repeats its member's spelling exactly, as in "motherConversatonCharacterBed".
    // The compiler checks only the member pointer, so after a rename the string stays as it was,
    // and changing it changes the name scenes use.
    part.Field("isMorningTalkDone", &T::isMorningTalkDone)
        .Field("isBrushingTeethCompletedStep01", &T::isBrushingTeethCompletedStep01)
        .Field("level01_state01", &T::level01_state01)
        .Field("level01_state02", &T::level01_state02)
        .Field("level01_state03", &T::level01_state03)
        .Field("level01_state04", &T::level01_state04)
        .Field("level01_state05", &T::level01_state05)
        .Field("isMorningTalkDoneRepeat", &T::isMorningTalkDoneRepeat)
        .Field("toastMakingDoneState01", &T::toastMakingDoneState01)
        .Field("coffeeMakingState02", &T::coffeeMakingState02)
        .Field("isBreakfastServedState01", &T::isBreakfastServedState01)
        .Field("fridgeCleaningState01", &T::fridgeCleaningState01)
        .Field("fridgeCleaningState02", &T::fridgeCleaningState02)
        .Field("isVegetableCutState", &T::isVegetableCutState)
        .Field("isKidsTalkingDoneState01", &T::isKidsTalkingDoneState01)
        .Field("isMomSonTalkDone", &T::isMomSonTalkDone)
        .Field("nearBedRoomPoint", &T::nearBedRoomPoint)
        .Field("fridgeCleaningPoint", &T::fridgeCleaningPoint)
        .Field("kidsRoomPoint", &T::kidsRoomPoint)
        .Field("kidsRoomSonPoint", &T::kidsRoomSonPoint)
        .Field("directionArrowBedRoom", &T::directionArrowBedRoom)
        .Field("directionArrowKidsRoom", &T::directionArrowKidsRoom)
        .Field("talkCameraBedroom", &T::talkCameraBedroom)
        .Field("motherConversatonCharacterBed", &T::motherConversatonCharacterBed)
        .Field("fatherConversatonCharacterBed", &T::fatherConversatonCharacterBed)
        .Field("potatoDragDropTask", &T::potatoDragDropTask)
        .Field("tomatoDragDropTask", &T::tomatoDragDropTask)
        .Field("fridgeCleaningTask", &T::fridgeCleaningTask)
        .Field("idleBoyKids", &T::idleBoyKids)
        .Field("idleGirlKids", &T::idleGirlKids)
        .Field("momDaughterAnimTask", &T::momDaughterAnimTask)
        .Field("momSonAnimTask", &T::momSonAnimTask);
}

}  // namespace game
