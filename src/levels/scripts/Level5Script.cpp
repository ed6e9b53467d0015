// Level 5: back home with the baby. The baby's meter runs before these blocks once the baby is
// in its cradle (the level table says so); then each block tests its own guard, in this order.
// Finishing unlocks nothing: the level table gives level 5 no unlock key.

#include "level/ObjectSwitches.h"
#include "levels/Level01.h"
#include "player/DropSensors.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

namespace {
constexpr float kPhotoFrameCleanEnough = 90.f;
constexpr int kShoesInBox = 4;
constexpr int kClothesInBox = 4;
constexpr int kEggsInHolder = 6;
}  // namespace

void Level01::RunLevel5Script() {
    // 2. Cradle: the first step does not wait for the gate; the baby keeps the hands busy.
    if (!isBabyOnCradle) {
        SetActive(MomCharacterController, true);
        keepBabyOnCradle();
        P::isSomethingOnHand = true;
    }
    // 3. Cradle, done.
    if (isBabyOnCradle && !isBabyOnCradleDone) {
        isBabyOnCradleDone = true;
        TurnOnRewardPanel();
    }
    // 4. Warm food for the sofa: the chore shows its own hints and its reward.
    if (isBabyOnCradleDone && isRewardPanelOff && !isHeatedFoodServedOnDiningTable) {
        SetActive(MomCharacterController, true);
        WarmFoodInOvenFromFridge2();
    }
    // 5. Photo frame, approach.
    if (!P::isPhotoFrameCleaningPoint && isHeatedFoodServedOnDiningTable && isRewardPanelOff) {
        SetHint("Go to the Study room and clean the photo frame.");
        SetActive(MomCharacterController, true);
        MapPointSet(photoFrameCleaningPoint);
        SetActive(photoFrameCleaningPoint, true);
    }
    // 6. Photo frame, cleaning: the surface stays up until the next approach takes it away.
    if (P::isPhotoFrameCleaningPoint && !isPhotoFrameCleanDone) {
        if (CleaningCheck(photoFrameCleaningPoint, photoFrameCleaningTask,
                          "photoFrame clean: ", kPhotoFrameCleanEnough)) {
            isPhotoFrameCleanDone = true;
            TurnOnRewardPanel();
        }
    }
    // 7. Shoes and clothes, approach.
    if (!P::isShoeClothArrangePoint && isPhotoFrameCleanDone && isRewardPanelOff &&
        !isShoeClothArranged) {
        SetHint("Go to the kid's room and arrange shoes and clothes.");
        SetActive(photoFrameCleaningTask, false);
        SetActive(fatherIdleCharacterSofa, false);
        SetActive(MomCharacterController, true);
        SetActive(shoeClothArrangePoint, true);
    }
    // 8. Shoes and clothes, start.
    if (P::isShoeClothArrangePoint && !isShoeClothArranged) {
        SetActive(MomCharacterController, false);
        SetActive(shoeClothDragDropTask, true);
        SetActive(shoeClothArrangePoint, false);
    }
    // 9. Shoes and clothes, done: both boxes full.
    if (BoxTopSensor::clothCounter >= kClothesInBox && BoxTopSensor1::shoeCounter >= kShoesInBox &&
        !isShoeClothArranged) {
        isShoeClothArranged = true;
        SetActive(shoeClothDragDropTask, false);
        TurnOnRewardPanel();
    }
    // 10. Kitchen, approach.
    if (!P::isKitchen && !isLevel02EggTaskPointGone && isShoeClothArranged && isRewardPanelOff) {
        SetHint("Go to the kitchen and do some activities.");
        SetActive(kitchenPoint, true);
        SetActive(MomCharacterController, true);
        MapPointSet(kitchenPoint);
    }
    // 11. Eggs, start.
    if (P::isKitchen && !isLevel02EggTaskPointGone) {
        SetHint("Keep the eggs in the cage.");
        SetActive(kitchenPoint, false);
        SetActive(MomCharacterController, false);
        SetActive(eggDragDropTask, true);
        isLevel02EggTaskPointGone = true;
    }
    // 12. Eggs, done. The basket counter keeps its count: nothing later reads it.
    if (BasketSensor::objectCounterInBasket >= kEggsInHolder && isLevel02EggTaskPointGone &&
        !isLevel02MangoArrangeComplete) {
        SetActive(eggDragDropTask, false);
        TurnOnRewardPanel();
        isLevel02MangoArrangeComplete = true;
    }
    // 13. Hand wash, approach.
    if (isLevel02MangoArrangeComplete && isRewardPanelOff && !isHandWashCompletedStep01) {
        SetHint("Go to the bathroom and wash your hand.");
        Highlight(basinTap);
        SetActive(MomCharacterController, true);
        MapPointSet(basinTap);
    }
    // 14. Hand wash, use: whatever the step (the tap's collider keeps it in order).
    if (IsUsed("BasinTap") && !isHandWashCompletedStep02) HandWashAtTheBasin();
    // 15. Level end, once the hand wash's reward has been collected.
    if (isHandWashCompletedStep02 && isRewardPanelOff) LevelEnd(nullptr);
}

}  // namespace game
