#pragma once
// The needs meters' part of Level01: water, food and the baby's hunger, their bars and
// indicators, the refill objects, and the baby's cradle.

namespace engine {
class Animator;
class GameObject;
class UIBar;
}  // namespace engine

namespace game {

struct NeedsMeterFields {
    // Working copies of the saved levels (reloaded every frame); at start, the first values.
    float waterLevel = 534.f;
    float foodLevel = 700.f;
    float babyFoodLevel = 450.f;

    engine::UIBar* waterLevelSlider = nullptr;  ///< the bar's object is shown by the meter
    engine::UIBar* foodLevelSlider = nullptr;
    engine::UIBar* babyFoodLevelSlider = nullptr;
    engine::GameObject* waterLowLevelIndicator = nullptr;
    engine::GameObject* foodLowLevelIndicator = nullptr;
    engine::GameObject* babyFoodLowIndicator = nullptr;
    engine::GameObject* waterBottleTable = nullptr;
    engine::GameObject* waterInBottle = nullptr;
    engine::GameObject* foodOnTable = nullptr;

    // Baby care.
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
};

}  // namespace game
