#pragma once
// The baby's part of Level01: its hunger meter with bar and indicator, the pacifier on the
// table, in the mother's hand and in the baby's mouth, and the cradle.

#include "level/ChorePart.h"

namespace engine {
class Animator;
class UIBar;
}  // namespace engine

namespace game {

class BabyCare : protected ChorePart {
public:
    explicit BabyCare(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "BabyCare";
    static void Describe(engine::PartBuilder<BabyCare>& part);

    float babyFoodLevel = 450.f;  ///< working copy of the saved level; at start, the first one
    engine::UIBar* babyFoodLevelSlider = nullptr;
    engine::GameObject* babyFoodLowIndicator = nullptr;
    engine::Animator* babyAnimator = nullptr;       ///< "isBabyHungry", "isPacifierInMouth"
    engine::GameObject* babyCollider = nullptr;     ///< "BabyCollider"
    engine::GameObject* pacifierOnTable = nullptr;  ///< "Pacifier"
    engine::GameObject* pacifierOnHand = nullptr;
    engine::GameObject* pacifierInMouth = nullptr;
    bool isPacifierOnHand = false;
    engine::GameObject* babyCradle = nullptr;  ///< "Cradle"
    engine::GameObject* babyOnHand = nullptr;
    engine::GameObject* BabyOnCradle = nullptr;
    bool isCradleBlinking = true;
    bool isBabyOnCradle = false;
    bool isBabyManagementActive = false;

    /// Creates the saved baby meter if it does not exist yet.
    void CreateMissingMeter();
    void BabyManagement();
    /// While the baby's meter does not run: its bar shows the stored level (read only).
    void ShowStoredMeter();
    void keepBabyOnCradle();
};

}  // namespace game
