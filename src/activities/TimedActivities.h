#pragma once
// The chores shown as a short scene rather than played: the player is frozen, the chore's
// animation object plays for a fixed time, then the chore's flag goes up and the reward panel
// opens. The level script reactivates the player when it gives the next step.

#include "level/ChorePart.h"

namespace game {

class TimedActivities : protected ChorePart {
public:
    explicit TimedActivities(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "TimedActivities";
    // Each chore is a group of its own: a level wires only the chores it runs.
    static constexpr const char* kBrushTeeth = "TimedActivities/BrushTeeth";
    static constexpr const char* kHandWash = "TimedActivities/HandWash";
    static constexpr const char* kVegetableCut = "TimedActivities/VegetableCut";
    static constexpr const char* kTreadmill = "TimedActivities/Treadmill";
    static constexpr const char* kShower = "TimedActivities/Shower";
    static constexpr const char* kFaceWash = "TimedActivities/FaceWash";
    static constexpr const char* kPerfume = "TimedActivities/Perfume";
    static void Describe(engine::PartBuilder<TimedActivities>& part);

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

    engine::Routine BrushTeethWaiting();
    engine::Routine HandWashWaiting();
    engine::Routine VegetableCutWaiting();
    engine::Routine TreadmillRunWaiting();
    engine::Routine ShowerCompleteWaiting();
    engine::Routine FaceWashingWaiting();
    engine::Routine ApplyPerfumeWaiting();
};

}  // namespace game
