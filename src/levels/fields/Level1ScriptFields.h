#pragma once
// The level-1 script's own part of Level01: its step flags and the scene objects only it
// switches (destination points, arrows, the bedroom talk, the drop and rubbing tasks, the
// kids' room). The kitchen and bathroom steps it shares with other levels are in
// SharedStepFields.h.

#include "platform/scene/TypeRegistry.h"

namespace game {

struct Level1ScriptFields {
    static constexpr const char* kPartName = "Level1Script";
    static void Describe(engine::PartBuilder<Level1ScriptFields>& part);

    // Step flags, set once each in script order.
    bool isMorningTalkDone = false;
    bool isBrushingTeethCompletedStep01 = false;
    bool level01_state01 = false;
    bool level01_state02 = false;
    bool level01_state03 = false;
    bool level01_state04 = false;
    bool level01_state05 = false;
    bool isMorningTalkDoneRepeat = false;
    bool toastMakingDoneState01 = false;
    bool coffeeMakingState02 = false;
    bool isBreakfastServedState01 = false;
    bool fridgeCleaningState01 = false;
    bool fridgeCleaningState02 = false;
    bool isVegetableCutState = false;
    bool isKidsTalkingDoneState01 = false;
    bool isMomSonTalkDone = false;

    // Destination points (trigger volumes) and direction arrows.
    engine::GameObject* nearBedRoomPoint = nullptr;
    engine::GameObject* fridgeCleaningPoint = nullptr;
    engine::GameObject* kidsRoomPoint = nullptr;
    engine::GameObject* kidsRoomSonPoint = nullptr;
    engine::GameObject* directionArrowBedRoom = nullptr;
    engine::GameObject* directionArrowKidsRoom = nullptr;

    // The bedroom talks.
    engine::GameObject* talkCameraBedroom = nullptr;
    engine::GameObject* motherConversatonCharacterBed = nullptr;
    engine::GameObject* fatherConversatonCharacterBed = nullptr;  ///< its Animator is switched

    // Drop and rubbing tasks.
    engine::GameObject* potatoDragDropTask = nullptr;
    engine::GameObject* tomatoDragDropTask = nullptr;
    engine::GameObject* fridgeCleaningTask = nullptr;

    // The kids' room.
    engine::GameObject* idleBoyKids = nullptr;
    engine::GameObject* idleGirlKids = nullptr;
    engine::GameObject* momDaughterAnimTask = nullptr;
    engine::GameObject* momSonAnimTask = nullptr;
};

}  // namespace game
