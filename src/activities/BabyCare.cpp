// The baby's hunger: its meter falls by one unit per second of play and is kept in the prefs;
// a hungry baby shows the pacifier on the table, and giving it (or just feeding the baby) fills
// the meter again. Also the step that lays the baby in its cradle, which starts the meter in
// the level that begins with the baby in the mother's arms.

#include "activities/BabyCare.h"
#include "level/ObjectSwitches.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/GameTime.h"
#include "platform/ui/UIGraphic.h"
#include "player/RigidbodyFirstPersonController.h"
#include "shared/PrefKeys.h"

namespace game {

using P = RigidbodyFirstPersonController;

namespace {

constexpr float kBabyFull = 450.f;
constexpr float kBabyHungry = 50.f;    // indicator, at or below
constexpr float kRefillShown = 100.f;  // the pacifier shows below this

void SetBool(engine::Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

}  // namespace

void BabyCare::Describe(engine::PartBuilder<BabyCare>& part) {
    using T = BabyCare;
    part.Field("babyFoodLevel", &T::babyFoodLevel)
        .Field("babyFoodLevelSlider", &T::babyFoodLevelSlider)
        .Field("babyFoodLowIndicator", &T::babyFoodLowIndicator)
        .Field("babyAnimator", &T::babyAnimator)
        .Field("babyCollider", &T::babyCollider)
        .Field("pacifierOnTable", &T::pacifierOnTable)
        .Field("pacifierOnHand", &T::pacifierOnHand)
        .Field("pacifierInMouth", &T::pacifierInMouth)
        .Field("isPacifierOnHand", &T::isPacifierOnHand)
        .Field("babyCradle", &T::babyCradle)
        .Field("babyOnHand", &T::babyOnHand)
        .Field("BabyOnCradle", &T::BabyOnCradle)
        .Field("isCradleBlinking", &T::isCradleBlinking)
        .Field("isBabyOnCradle", &T::isBabyOnCradle)
        .Field("isBabyManagementActive", &T::isBabyManagementActive);
}

void BabyCare::CreateMissingMeter() {
    auto& prefs = level_.Prefs();
    if (!prefs.HasKey(keys::kBabyFoodLevel)) prefs.SetFloat(keys::kBabyFoodLevel, babyFoodLevel);
}

void BabyCare::ShowStoredMeter() {
    auto& prefs = level_.Prefs();
    const float stored =
        prefs.HasKey(keys::kBabyFoodLevel) ? prefs.GetFloat(keys::kBabyFoodLevel) : babyFoodLevel;
    SetBarValue(babyFoodLevelSlider, stored / kBabyFull);
}

void BabyCare::BabyManagement() {
    babyFoodLevel = level_.Prefs().GetFloat(keys::kBabyFoodLevel) - level_.Time().deltaTime();
    level_.Prefs().SetFloat(keys::kBabyFoodLevel, babyFoodLevel);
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
    if (LevelCore::IsUsed("BabyCollider")) {  // fed, with or without the pacifier
        isPacifierOnHand = false;
        SetActive(pacifierOnHand, false);
        SetBool(babyAnimator, "isPacifierInMouth", true);
        babyFoodLevel = kBabyFull;
        level_.Prefs().SetFloat(keys::kBabyFoodLevel, kBabyFull);
        P::isSomethingOnHand = false;
        LevelCore::ConsumeAction();
    }
    if (LevelCore::IsUsed("Pacifier")) {
        isPacifierOnHand = true;
        P::isSomethingOnHand = true;
        SetActive(pacifierOnTable, false);
        SetActive(pacifierOnHand, true);
        LevelCore::ConsumeAction();
    }
}

void BabyCare::keepBabyOnCradle() {
    if (isCradleBlinking) {
        level_.SetHint("Go to the baby's room and keep baby on cradle.");
        SetActive(BabyOnCradle, false);
        SetActive(babyOnHand, true);
        level_.ObjectBlinking(RendererOf(babyCradle));
        level_.MapPointSet(babyCradle);
        SetColliderEnabled(babyCradle, true);
    }
    if (LevelCore::IsUsed("Cradle")) {
        isBabyManagementActive = true;
        isCradleBlinking = false;
        SetColliderEnabled(babyCradle, false);
        level_.ObjectColorReset(RendererOf(babyCradle));
        SetActive(babyOnHand, false);
        SetActive(BabyOnCradle, true);
        isBabyOnCradle = true;
        LevelCore::ConsumeAction();
    }
}

}  // namespace game
