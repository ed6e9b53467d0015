// Level 4: the clinic. The mother carries the baby all through (her hands are busy), so no
// needs meters run here (the level table says so). Each block tests its own guard, in order.

#include "level/ObjectSwitches.h"
#include "levels/Level01.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

namespace {

const Conversation kReception{
    {{0, "Mother", "Hi! We have an appointment with Dr. Jane."},
     {1, "Receptionist", "May I have your name?"},
     {2, "Mother", "Please check Polina."},
     {3, "Receptionist",
      "Yes, I see you have an appointment now. Please go to room no. 214 on the first floor."},
     {4, "Mother", "Okay, Thank you!."},
     {5, "Receptionist", "You are most welcome."}},
    6};

const Conversation kDoctor{
    {{6, "Doctor", "Hi there! Nice to see you. "},
     {7, "Mother", "Hi Jane! Hope you are doing well. Polina is not feeling well."},
     {8, "Doctor", "Sorry to hear that. What's her problem?"},
     {9, "Mother", "She seemed to have a minor fever."},
     {10, "Doctor", "Okay, I'm giving her some medicine. Hope she will be well soon."},
     {11, "Mother", "Okay. Thank you."}},
    12};

}  // namespace

void Level01::RunLevel4Script() {
    // 1. Entrance, once: the mother stands inside the clinic's door with the baby.
    if (!isInMedical) {
        if (MomCharacterController && FPSPlayerPos)
            MomCharacterController->transform().SetPosition(FPSPlayerPos->transform().position());
        isInMedical = true;
        P::isSomethingOnHand = true;
    }
    // 2. Reception, approach: the first step does not wait for the gate.
    if (isInMedical && !P::isReceptionPoint && !isReceptionConversationDone) {
        SetActive(MomCharacterController, true);
        SetHint("Go to the receptionist and take Doctor's appointment.");
        SetActive(babyOnHand, true);
        SetActive(medicalReceptionPoint, true);
        MapPointSet(medicalReceptionPoint);
        P::isSomethingOnHand = true;
    }
    // 3. Reception, conversation: the approach's hint stays up through it.
    if (P::isReceptionPoint && !isReceptionConversationDone) {
        SetActive(medicalReceptionPoint, false);
        SetActive(MomCharacterController, false);
        SetActive(momReceptionConversation, true);
        if (Converse(kReception, isReceptionConversationDone)) {
            SetActive(momReceptionConversation, false);
            TurnOnRewardPanel();
            SetActive(MomCharacterController, false);
        }
    }
    // 4. Appointment card, approach.
    if (isReceptionConversationDone && isRewardPanelOff && !isReceptionOnHand) {
        SetHint("Take the Doctor's appoinment");
        SetActive(appoinmentOnReception, true);
        SetActive(MomCharacterController, true);
    }
    // 5. Appointment card, use: whatever the step, and with no reward for it.
    if (IsUsed("DoctorAppoinmentOnReception") && !isReceptionOnHand) {
        isReceptionOnHand = true;
        PickUp(appoinmentOnReception, appoinmentOnHand);
        ConsumeAction();
    }
    // 6. Doctor, approach: straight after the card, without the gate.
    if (!P::isDoctorPoint && isReceptionOnHand && !isDoctorConversationDone) {
        SetHint("Go to the first floor room no. 214.");
        MapPointSet(medicalDoctorPoint);
        SetActive(medicalDoctorPoint, true);
    }
    // 7. Doctor, conversation: the card lies on her desk while they talk.
    if (P::isDoctorPoint && !isDoctorConversationDone) {
        SetActive(medicalDoctorPoint, false);
        SetActive(momDoctorConversation, true);
        SetActive(appoinmentOnDoctor, true);
        SetActive(MomCharacterController, false);
        SetHint("");
        if (Converse(kDoctor, isDoctorConversationDone)) {
            SetActive(appoinmentOnDoctor, false);
            SetActive(momDoctorConversation, false);
            TurnOnRewardPanel();
        }
    }
    // 8. Exit, approach.
    if (!P::isMedicalDoorPoint && isDoctorConversationDone && isRewardPanelOff) {
        SetHint("Go to the ground floor to the main door and go home.");
        SetActive(MomCharacterController, true);
        SetActive(medicalDoorPoint, true);
        MapPointSet(medicalDoorPoint);
    }
    // 9. Level end, once, at the main door.
    if (P::isMedicalDoorPoint && !levelEnded()) {
        SetActive(MomCharacterController, false);
        LevelEnd(medicalDoorPoint);
    }
}

}  // namespace game
