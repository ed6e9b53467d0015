#pragma once
// The timed chores' part of Level01: the animation object each one shows, the props that start
// them, and their completion flags.

namespace engine {
class GameObject;
}

namespace game {

struct TimedActivityFields {
    // Animation objects, shown while their chore runs.
    engine::GameObject* motherBrushTeethTask = nullptr;
    engine::GameObject* handWashAnimTask = nullptr;
    engine::GameObject* vegetableCuttingAnimTask = nullptr;
    engine::GameObject* treadmillTask = nullptr;
    engine::GameObject* showerAnimTask = nullptr;
    engine::GameObject* facewashTask = nullptr;
    engine::GameObject* motherPerfumeTask = nullptr;

    // Highlighted props (renderer and collider on the object).
    engine::GameObject* toothPaste = nullptr;       ///< "ToothPaste"
    engine::GameObject* basinTap = nullptr;         ///< "BasinTap"
    engine::GameObject* carrotVegetable = nullptr;  ///< "Carrot"
    engine::GameObject* facewash = nullptr;         ///< "FaceWash"
    engine::GameObject* perfume = nullptr;          ///< "Perfume"

    // Completion flags, raised by the routines.
    bool isBrushingTeethCompletedStep02 = false;
    bool isHandWashCompletedStep02 = false;
    bool isVegetableCutComplete = false;
    bool isTreadmillExeCompleted = false;
    bool isShowerCompleted = false;
    bool isWashingFaceCompleted02 = false;
    bool isPerfumeAppliedSuccess = false;
};

}  // namespace game
