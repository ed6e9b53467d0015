// Level 2: the mother's own morning. The baby's meter runs before these blocks each frame (the
// level table says so); then each block tests its own guard, in this order.

#include "level/ObjectSwitches.h"
#include "levels/Level01.h"
#include "player/DropSensors.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

namespace {
constexpr int kBasketFull = 6;
constexpr float kOvenCleanEnough = 76.f;
}  // namespace

void Level01::RunLevel2Script() {
    int& basket = BasketSensor::objectCounterInBasket;

    // 2. Kitchen, approach: the first step does not wait for the gate.
    if (!P::isKitchen && !isLevel02EggTaskPointGone) {
        SetHint("Go to kitchen and finish some chores.");
        SetActive(kitchenPoint, true);
        SetActive(MomCharacterController, true);
        SetActive(directionArrowKitchen, true);
    }
    // 3. Mangoes, start.
    if (P::isKitchen && !isLevel02EggTaskPointGone) {
        SetHint("Grab the mangoes and put them in the basket.");
        SetActive(directionArrowKitchen, false);
        SetActive(kitchenPoint, false);
        SetActive(MomCharacterController, false);
        SetActive(mangoDragDropTask, true);
        isLevel02EggTaskPointGone = true;
    }
    // 4. Mangoes, done.
    if (basket >= kBasketFull && isLevel02EggTaskPointGone && !isLevel02MangoArrangeComplete) {
        basket = 0;
        SetActive(mangoDragDropTask, false);
        TurnOnRewardPanel();
        isLevel02MangoArrangeComplete = true;
    }
    // 5. Treadmill, approach.
    if (!P::isTreadmillPoint && !isGoneToNearTreadmill && isLevel02MangoArrangeComplete &&
        isRewardPanelOff) {
        SetHint("Go to the corridor and do some exercise on treadmill.");
        SetActive(MomCharacterController, true);
        MapPointSet(treadmillPoint);
        SetActive(treadmillPoint, true);
    }
    // 6. Treadmill, start: the gate closes with no panel up until the exercise's reward.
    if (P::isTreadmillPoint && !isGoneToNearTreadmill) {
        SetHint("Start exercise on treadmill.");
        MapPointSet(treadmillPoint);
        isRewardPanelOff = false;
        SetActive(treadmillPoint, false);
        StartCoroutine(TreadmillRunWaiting());
        isGoneToNearTreadmill = true;
    }
    // 7. Shower, approach.
    if (!P::isBathPoint && isTreadmillExeCompleted && isRewardPanelOff && !isShowerStarted) {
        SetHint("Go to the bathroom and take shower.");
        SetActive(bathPoint, true);
        SetActive(MomCharacterController, true);
        MapPointSet(bathPoint);
    }
    // 8. Shower, start; the face wash is highlighted from now on.
    if (P::isBathPoint && !isShowerStarted) {
        SetHint("Taking a bath.");
        isShowerStarted = true;
        isRewardPanelOff = false;
        SetActive(bathPoint, false);
        StartCoroutine(ShowerCompleteWaiting());
        isFaceWashBlinking = true;
    }
    // 9. Face wash, highlight (also during the shower).
    if (isFaceWashBlinking) {
        Highlight(facewash);
        MapPointSet(facewash);
    }
    // 10. Face wash, approach.
    if (isShowerCompleted && isRewardPanelOff && !isWashingFaceCompleted) {
        SetHint("Wash your face using facewash.");
        SetActive(MomCharacterController, true);
    }
    // 11. Face wash, use.
    if (IsUsed("FaceWash") && !isWashingFaceCompleted) {
        isFaceWashBlinking = false;
        isPerfumeBlinking = true;
        isWashingFaceCompleted = true;
        isRewardPanelOff = false;
        ConsumeAction();
        ObjectColorReset(RendererOf(facewash));
        SetColliderEnabled(facewash, false);
        StartCoroutine(FaceWashingWaiting());
    }
    // 12. Perfume, highlight: its hint replaces the face wash's at once.
    if (isPerfumeBlinking) {
        SetHint("Pick the perfume and use it.");
        Highlight(perfume);
        MapPointSet(perfume);
    }
    // 13. Perfume, approach.
    if (isWashingFaceCompleted02 && isRewardPanelOff && !isPerfumeApplied)
        SetActive(MomCharacterController, true);
    // 14. Perfume, use.
    if (IsUsed("Perfume") && !isPerfumeApplied) {
        isPerfumeApplied = true;
        SetHint("Perfume Applying.");
        SetColliderEnabled(perfume, false);
        isPerfumeBlinking = false;
        isRewardPanelOff = false;
        SetActive(MomCharacterController, false);
        ConsumeAction();
        StartCoroutine(ApplyPerfumeWaiting());
    }
    // 15. Warm food.
    if (isPerfumeAppliedSuccess && isRewardPanelOff && !isFoodHeatedAndServedSuccess) {
        SetActive(MomCharacterController, true);
        WarmFoodInOvenFromFridge();
    }
    // 16. Oven, approach.
    if (!P::isOvenCleaningPoint && isFoodHeatedAndServedSuccess && isRewardPanelOff &&
        !isInKitchenPointForOvenCleaning) {
        SetHint("Go to the kitchen and clean the oven.");
        SetActive(MomCharacterController, true);
        SetActive(ovenCleaningPoint, true);
        MapPointSet(ovenCleaningPoint);
    }
    // 17. Oven, cleaning; 18. the level ends with it (no reward panel for the oven).
    if (P::isOvenCleaningPoint && !isInKitchenPointForOvenCleaning) {
        if (CleaningCheck(ovenCleaningPoint, ovenCleaningTask, "Oven clean: ", kOvenCleanEnough)) {
            isInKitchenPointForOvenCleaning = true;
            LevelEnd(ovenCleaningTask);
        }
    }
}

}  // namespace game
