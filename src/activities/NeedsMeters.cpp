// The mother's needs meters: water and food fall by one unit per second of play, kept in the
// prefs so they carry over between levels and runs. A low level lights an indicator and shows
// the refill object; drinking and eating refill them.

#include "activities/NeedsMeters.h"
#include "level/ObjectSwitches.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UIGraphic.h"
#include "player/RigidbodyFirstPersonController.h"
#include "shared/PrefKeys.h"

namespace game {

using engine::Routine;
using engine::WaitForSeconds;
using P = RigidbodyFirstPersonController;

namespace {

// Full values and bar scales. Food starts above its scale, so a fresh bar stays full for 100 s.
constexpr float kWaterFull = 534.f;
constexpr float kFoodFull = 600.f;
constexpr float kLowLevel = 30.f;      // water and food indicators, at or below
constexpr float kRefillShown = 100.f;  // refill objects show below this

}  // namespace

void NeedsMeters::Describe(engine::PartBuilder<NeedsMeters>& part) {
    using T = NeedsMeters;
    part.Field("waterLevel", &T::waterLevel)
        .Field("foodLevel", &T::foodLevel)
        .Field("waterLevelSlider", &T::waterLevelSlider)
        .Field("foodLevelSlider", &T::foodLevelSlider)
        .Field("waterLowLevelIndicator", &T::waterLowLevelIndicator)
        .Field("foodLowLevelIndicator", &T::foodLowLevelIndicator)
        .Field("waterBottleTable", &T::waterBottleTable)
        .Field("waterInBottle", &T::waterInBottle)
        .Field("foodOnTable", &T::foodOnTable);
}

void NeedsMeters::CreateMissingMeters() {
    auto& prefs = level_.Prefs();
    if (!prefs.HasKey(keys::kWaterLevel)) prefs.SetFloat(keys::kWaterLevel, waterLevel);
    if (!prefs.HasKey(keys::kFoodLevel)) prefs.SetFloat(keys::kFoodLevel, foodLevel);
}

void NeedsMeters::ShowStoredMeters() {
    auto& prefs = level_.Prefs();
    const auto stored = [&](std::string_view key, float start) {
        return prefs.HasKey(key) ? prefs.GetFloat(key) : start;
    };
    SetBarValue(waterLevelSlider, stored(keys::kWaterLevel, waterLevel) / kWaterFull);
    SetBarValue(foodLevelSlider, stored(keys::kFoodLevel, foodLevel) / kFoodFull);
}

void NeedsMeters::WaterLevelProgressBar() {
    waterLevel = level_.Prefs().GetFloat(keys::kWaterLevel) - level_.Time().deltaTime();
    level_.Prefs().SetFloat(keys::kWaterLevel, waterLevel);
    ShowBar(waterLevelSlider, waterLevel / kWaterFull);
    SetActive(waterLowLevelIndicator, waterLevel <= kLowLevel && !P::isWaterBottleInHand);
    SetActive(waterInBottle, waterLevel < kRefillShown);
}

void NeedsMeters::FoodLevelProgressBar() {
    foodLevel = level_.Prefs().GetFloat(keys::kFoodLevel) - level_.Time().deltaTime();
    level_.Prefs().SetFloat(keys::kFoodLevel, foodLevel);
    ShowBar(foodLevelSlider, foodLevel / kFoodFull);
    SetActive(foodLowLevelIndicator, foodLevel <= kLowLevel && !P::isFoodInHand);
    SetActive(foodOnTable, foodLevel < kRefillShown);
}

void NeedsMeters::HandObjectsAction() {
    // A new routine each frame while the flag stays up; every copy runs to its end.
    if (P::isWaterBottleInHand)
        level_.StartCoroutine(WaterBottleControlTiming());
    else if (P::isFoodInHand)
        level_.StartCoroutine(FoodControlTiming());
}

Routine NeedsMeters::WaterBottleControlTiming() {
    SetActive(waterBottleTable, false);
    co_await WaitForSeconds{4.f};
    P::isWaterBottleInHand = false;
    co_await WaitForSeconds{1.f};
    SetActive(waterBottleTable, true);
    SetActive(waterInBottle, false);
    waterLevel = kWaterFull;
    level_.Prefs().SetFloat(keys::kWaterLevel, kWaterFull);
}

Routine NeedsMeters::FoodControlTiming() {
    co_await WaitForSeconds{1.f};
    SetActive(foodOnTable, false);
    co_await WaitForSeconds{3.f};
    foodLevel = kFoodFull;
    level_.Prefs().SetFloat(keys::kFoodLevel, kFoodFull);
    P::isFoodInHand = false;
}

}  // namespace game
