// Level 3: a day at home. The baby's meter runs before these blocks each frame (the level table
// says so); then each block tests its own guard, in this order.

#include "level/ObjectSwitches.h"
#include "levels/Level01.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

namespace {
constexpr float kTvCleanEnough = 41.f;
constexpr float kCommodeCleanEnough = 46.f;
}  // namespace

void Level01::RunLevel3Script() {
    // 2. The film: the first step does not wait for the gate.
    if (!isDvdPlayTaskDone) {
        SetActive(MomCharacterController, true);
        DVDPlayerTask();
    }
    // 3. Television, approach.
    if (!P::isTVcleaningPoint && isDvdPlayTaskDone && isRewardPanelOff && !isTVCleanDone) {
        SetHint("Now clean the TV.");
        SetActive(MomCharacterController, true);
        SetActive(tvCleaningPoint, true);
        MapPointSet(tvCleaningPoint);
    }
    // 4. Television, cleaning.
    if (P::isTVcleaningPoint && !isTVCleanDone) {
        SetHint("TV is cleaning.");
        if (CleaningCheck(tvCleaningPoint, tvCleaningTask, "tv clean: ", kTvCleanEnough))
            isTVCleanDone = true;
    }
    // 5. Television, done.
    if (isTVCleanDone && !isTVCleanDoneState02) {
        SetActive(tvCleaningTask, false);
        TurnOnRewardPanel();
        isTVCleanDoneState02 = true;
    }
    // 6. Hand wash, approach.
    if ((isTVCleanDone || isTVCleanDoneState02) && isRewardPanelOff && !isHandWashCompletedStep01) {
        SetHint("Go to the bathroom and wash your hand.");
        Highlight(basinTap);
        SetActive(MomCharacterController, true);
        MapPointSet(basinTap);
    }
    // 7. Hand wash, use: whatever the step (the tap's collider keeps it in order).
    if (IsUsed("BasinTap") && !isHandWashCompletedStep02) HandWashAtTheBasin();
    // 8. Commode, approach.
    if (!P::isCommodeCleaningPoint && isHandWashCompletedStep02 && isRewardPanelOff &&
        !isCommodeCleaningDone01) {
        SetHint("Now clean the commode");
        MapPointSet(commodeCleanPoint);
        SetActive(MomCharacterController, true);
        SetActive(commodeCleanPoint, true);
    }
    // 9. Commode, cleaning.
    if (P::isCommodeCleaningPoint && !isCommodeCleaningDone01) {
        SetHint("Commode is cleaning.");
        if (CleaningCheck(commodeCleanPoint, commodeCleaningTask,
                          "commode clean: ", kCommodeCleanEnough))
            isCommodeCleaningDone01 = true;
    }
    // 10. Commode, done.
    if (isCommodeCleaningDone01 && !isCommodeCleaningDone02) {
        SetActive(commodeCleaningTask, false);
        TurnOnRewardPanel();
        isCommodeCleaningDone02 = true;
    }
    // 11. Shower, approach.
    if (!P::isBathPoint && isCommodeCleaningDone02 && isRewardPanelOff && !isShowerStarted) {
        SetHint("Go to the bathroom and take shower.");
        SetActive(bathPoint, true);
        SetActive(MomCharacterController, true);
        MapPointSet(bathPoint);
    }
    // 12. Shower, start (no face wash in this level: the shower's end shows the reward).
    if (P::isBathPoint && !isShowerStarted) {
        SetHint("Taking a bath.");
        isShowerStarted = true;
        isRewardPanelOff = false;
        SetActive(bathPoint, false);
        StartCoroutine(ShowerCompleteWaiting());
    }
    // 13. Music on the phone.
    if (isMobileMusicPlaying && isShowerStarted && isRewardPanelOff) {
        SetActive(MomCharacterController, true);
        MobilePhoneTask();
    }
    // 14. Level end, once the music panel's collection has opened the gate again.
    if (!isMobileMusicPlaying && isRewardPanelOff) LevelEnd(nullptr);
}

}  // namespace game
