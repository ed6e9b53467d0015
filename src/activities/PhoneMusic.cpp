/*
 * Carries the phone chore through its stages by testing every stage's condition on each call, with
 * no step counter. Two flags that start true hold the progress: one falls when the phone is taken,
 * the other when the music panel opens. The chore ends outside that polling, when the panel's
 * close handler hands over to the reward panel.
 */
#include "activities/PhoneMusic.h"

#include "level/ObjectSwitches.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

void PhoneMusic::Describe(engine::PartBuilder<PhoneMusic>& part) {
    using T = PhoneMusic;
    part.Field("isMobileBlinking", &T::isMobileBlinking)
        .Field("isMobileMusicPlaying", &T::isMobileMusicPlaying)
        .Field("mobileOnTable", &T::mobileOnTable)
        .Field("mobileOnhand", &T::mobileOnhand)
        .Field("MobileTapPoint", &T::MobileTapPoint)
        .Field("mobileMusicPlayPanel", &T::mobileMusicPlayPanel)
        .Method("CloseMobileMusicPanel", &PhoneMusic::CloseMobileMusicPanel);
}

void PhoneMusic::MobilePhoneTask() {
    if (isMobileBlinking) {  // 1
        level_.ObjectBlinking(RendererOf(mobileOnTable));
        level_.MapPointSet(mobileOnTable);
        level_.SetHint("Go to the bedroom and pick the phone from table.");
        SetColliderEnabled(mobileOnTable, true);
    }
    if (LevelCore::IsUsed("Mobile")) {  // 2: the phone taken
        // Cleared for good here; left true, the block above would switch the table phone's
        // collider back on and restore the first hint at the next call.
        isMobileBlinking = false;
        level_.SetHint("Seat on bed and listen music.");
        LevelCore::PickUp(mobileOnTable, mobileOnhand);
        LevelCore::ConsumeAction();
        SetColliderEnabled(mobileOnTable, false);
        SetActive(MobileTapPoint, true);
    }
    if (P::isMobileTapPoint && isMobileMusicPlaying) {  // 3: at the bed
        level_.MapPointSet(MobileTapPoint);
        level_.isRewardPanelOff = false;
        // Makes the opening happen once: with the tap point flag still set, later calls would
        // reopen the panel after it was closed.
        isMobileMusicPlaying = false;
        SetActive(level_.MomCharacterController, false);
        SetActive(mobileOnhand, false);
        SetActive(MobileTapPoint, false);
        SetActive(mobileMusicPlayPanel, true);
    }
}

void PhoneMusic::CloseMobileMusicPanel() {
    // Only while the panel is up: a stray press at another time must not raise a reward.
    if (!mobileMusicPlayPanel || !mobileMusicPlayPanel->activeSelf()) return;
    // Hidden before the reward comes up, so a second press fails the test above and one opening
    // gives one reward.
    SetActive(mobileMusicPlayPanel, false);
    level_.TurnOnRewardPanel();
}

}  // namespace game
