// The chores shown as a short scene rather than played: the player is frozen, the chore's
// animation object plays for a fixed time, then the chore's flag goes up and the reward panel
// opens. The level script reactivates the player when it gives the next step.

#include "levels/Level01.h"
#include "levels/ObjectSwitches.h"

namespace game {

using engine::Routine;
using engine::WaitForSeconds;

namespace {
// How long each chore is shown, in seconds of game time.
constexpr float kBrushTeethSeconds = 15.f;
constexpr float kHandWashSeconds = 17.f;
constexpr float kVegetableCutSeconds = 9.f;
constexpr float kTreadmillSeconds = 12.f;
constexpr float kShowerSeconds = 12.f;
constexpr float kFaceWashSeconds = 10.f;
constexpr float kPerfumeSeconds = 10.f;
}  // namespace

Routine Level01::BrushTeethWaiting() {
    SetActive(MomCharacterController, false);
    SetActive(motherBrushTeethTask, true);
    SetColliderEnabled(toothPaste, false);
    ObjectColorReset(RendererOf(toothPaste));
    co_await WaitForSeconds{kBrushTeethSeconds};
    SetActive(motherBrushTeethTask, false);
    isBrushingTeethCompletedStep02 = true;
    TurnOnRewardPanel();
}

Routine Level01::HandWashWaiting() {
    SetActive(MomCharacterController, false);
    SetActive(handWashAnimTask, true);
    SetColliderEnabled(basinTap, false);
    ObjectColorReset(RendererOf(basinTap));
    co_await WaitForSeconds{kHandWashSeconds};
    SetActive(handWashAnimTask, false);
    isHandWashCompletedStep02 = true;
    TurnOnRewardPanel();
}

Routine Level01::VegetableCutWaiting() {
    SetActive(MomCharacterController, false);
    SetActive(vegetableCuttingAnimTask, true);
    SetColliderEnabled(carrotVegetable, false);
    ObjectColorReset(RendererOf(carrotVegetable));
    co_await WaitForSeconds{kVegetableCutSeconds};
    SetActive(vegetableCuttingAnimTask, false);
    isVegetableCutComplete = true;
    TurnOnRewardPanel();
}

Routine Level01::TreadmillRunWaiting() {
    SetActive(MomCharacterController, false);
    SetActive(treadmillTask, true);
    co_await WaitForSeconds{kTreadmillSeconds};
    SetActive(treadmillTask, false);
    isTreadmillExeCompleted = true;
    TurnOnRewardPanel();
}

Routine Level01::ShowerCompleteWaiting() {
    SetActive(MomCharacterController, false);
    SetActive(showerAnimTask, true);
    co_await WaitForSeconds{kShowerSeconds};
    SetActive(showerAnimTask, false);
    isShowerCompleted = true;
    TurnOnRewardPanel();
}

Routine Level01::FaceWashingWaiting() {
    SetActive(MomCharacterController, false);
    SetActive(facewashTask, true);
    co_await WaitForSeconds{kFaceWashSeconds};
    SetActive(facewashTask, false);
    isWashingFaceCompleted02 = true;
    TurnOnRewardPanel();
}

Routine Level01::ApplyPerfumeWaiting() {
    SetActive(MomCharacterController, false);
    SetActive(motherPerfumeTask, true);
    ObjectColorReset(RendererOf(perfume));  // its starter has already turned the collider off
    co_await WaitForSeconds{kPerfumeSeconds};
    SetActive(motherPerfumeTask, false);
    isPerfumeAppliedSuccess = true;
    TurnOnRewardPanel();
}

}  // namespace game
