// The needs meters: water, food and the baby's hunger fall by one unit per second of play,
// kept in the prefs so they carry over between levels and runs. A low level lights an indicator
// and shows the refill object; drinking, eating and the pacifier refill them. Also the level-5
// cradle step that starts the baby's meter.

#include <algorithm>

#include "levels/Level01.h"
#include "levels/ObjectSwitches.h"
#include "levels/PrefKeys.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UIGraphic.h"
#include "player/DetectObject.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using engine::Routine;
using engine::WaitForSeconds;
using P = RigidbodyFirstPersonController;

namespace {

// Full values and bar scales. Food starts above its scale, so a fresh bar stays full for 100 s.
constexpr float kWaterFull = 534.f;
constexpr float kFoodFull = 600.f;
constexpr float kBabyFull = 450.f;
constexpr float kLowLevel = 30.f;      // water and food indicators, at or below
constexpr float kBabyHungry = 50.f;    // baby indicator, at or below
constexpr float kRefillShown = 100.f;  // refill objects show below this

void ShowBar(engine::UIBar* bar, float fraction) {
    if (!bar) return;
    bar->gameObject().SetActive(true);
    bar->value = std::clamp(fraction, bar->minValue, bar->maxValue);  // a bar holds its range
}

void SetBool(engine::Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

}  // namespace

void Level01::WaterLevelProgressBar() {
    waterLevel = Prefs().GetFloat(keys::kWaterLevel) - Time().deltaTime();
    Prefs().SetFloat(keys::kWaterLevel, waterLevel);
    ShowBar(waterLevelSlider, waterLevel / kWaterFull);
    SetActive(waterLowLevelIndicator, waterLevel <= kLowLevel && !P::isWaterBottleInHand);
    SetActive(waterInBottle, waterLevel < kRefillShown);
}

void Level01::FoodLevelProgressBar() {
    foodLevel = Prefs().GetFloat(keys::kFoodLevel) - Time().deltaTime();
    Prefs().SetFloat(keys::kFoodLevel, foodLevel);
    ShowBar(foodLevelSlider, foodLevel / kFoodFull);
    SetActive(foodLowLevelIndicator, foodLevel <= kLowLevel && !P::isFoodInHand);
    SetActive(foodOnTable, foodLevel < kRefillShown);
}

void Level01::HandObjectsAction() {
    // A new routine each frame while the flag stays up; every copy runs to its end.
    if (P::isWaterBottleInHand)
        StartCoroutine(WaterBottleControlTiming());
    else if (P::isFoodInHand)
        StartCoroutine(FoodControlTiming());
}

Routine Level01::WaterBottleControlTiming() {
    SetActive(waterBottleTable, false);
    co_await WaitForSeconds{4.f};
    P::isWaterBottleInHand = false;
    co_await WaitForSeconds{1.f};
    SetActive(waterBottleTable, true);
    SetActive(waterInBottle, false);
    waterLevel = kWaterFull;
    Prefs().SetFloat(keys::kWaterLevel, kWaterFull);
}

Routine Level01::FoodControlTiming() {
    co_await WaitForSeconds{1.f};
    SetActive(foodOnTable, false);
    co_await WaitForSeconds{3.f};
    foodLevel = kFoodFull;
    Prefs().SetFloat(keys::kFoodLevel, kFoodFull);
    P::isFoodInHand = false;
}

void Level01::BabyManagement() {
    babyFoodLevel = Prefs().GetFloat(keys::kBabyFoodLevel) - Time().deltaTime();
    Prefs().SetFloat(keys::kBabyFoodLevel, babyFoodLevel);
    ShowBar(babyFoodLevelSlider, babyFoodLevel / kBabyFull);
    if (babyFoodLevel <= kBabyHungry) {
        SetActive(babyFoodLowIndicator, true);
        SetBool(babyAnimator, "isBabyHungry", true);
    } else {
        SetActive(babyFoodLowIndicator, false);  // the hungry look stays until fed
    }
    if (babyFoodLevel < kRefillShown && !isPacifierOnHand) {
        SetActive(pacifierOnTable, true);
        SetColliderEnabled(babyCollider, true);
        SetActive(pacifierInMouth, false);
        SetBool(babyAnimator, "isPacifierInMouth", false);
    }
    if (babyFoodLevel > kRefillShown) {  // at exactly 100 neither branch acts
        SetActive(pacifierOnTable, false);
        SetActive(pacifierInMouth, true);
        SetBool(babyAnimator, "isBabyHungry", false);
        SetColliderEnabled(babyCollider, false);
    }
    const auto& detected = DetectObject::detectObjectName;
    if (detected == "BabyCollider" && P::isActionStart) {  // fed, with or without the pacifier
        isPacifierOnHand = false;
        SetActive(pacifierOnHand, false);
        SetBool(babyAnimator, "isPacifierInMouth", true);
        babyFoodLevel = kBabyFull;
        Prefs().SetFloat(keys::kBabyFoodLevel, kBabyFull);
        P::isSomethingOnHand = false;
        P::isActionStart = false;
    }
    if (detected == "Pacifier" && P::isActionStart) {
        isPacifierOnHand = true;
        P::isSomethingOnHand = true;
        SetActive(pacifierOnTable, false);
        SetActive(pacifierOnHand, true);
        P::isActionStart = false;
    }
}

void Level01::keepBabyOnCradle() {
    if (isCradleBlinking) {
        SetHint("Go to the baby's room and keep baby on cradle.");
        SetActive(BabyOnCradle, false);
        SetActive(babyOnHand, true);
        ObjectBlinking(RendererOf(babyCradle));
        MapPointSet(babyCradle);
        SetColliderEnabled(babyCradle, true);
    }
    if (DetectObject::detectObjectName == "Cradle" && P::isActionStart) {
        isBabyManagementActive = true;
        isCradleBlinking = false;
        SetColliderEnabled(babyCradle, false);
        ObjectColorReset(RendererOf(babyCradle));
        SetActive(babyOnHand, false);
        SetActive(BabyOnCradle, true);
        isBabyOnCradle = true;
        P::isActionStart = false;
    }
}

}  // namespace game
