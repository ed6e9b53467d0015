/*
 * Pairs each chore with its animation object, optional prop, duration and completion flag, and
 * passes them to the level's shared TimedChore routine. The functions here keep no progress of
 * their own; what remains afterwards is the flag, which the caller can read to move on.
 */
#include "activities/TimedActivities.h"

namespace game {

using engine::Routine;

namespace {
// How long each chore is shown, in seconds of game time.
constexpr float kBrushTeethSeconds = 15.f;
// Changing a duration here affects only how long the scene is held; the animation objects are not
// told of it.
constexpr float kHandWashSeconds = 17.f;
constexpr float kVegetableCutSeconds = 9.f;
constexpr float kTreadmillSeconds = 12.f;
constexpr float kShowerSeconds = 12.f;
constexpr float kFaceWashSeconds = 10.f;
constexpr float kPerfumeSeconds = 10.f;
}  // namespace

// Each Group call opens the set of fields for one chore, so a field must stay below its own group.
// Moving one across a Group line would tie it to a different chore's wiring.
void TimedActivities::Describe(engine::PartBuilder<TimedActivities>& part) {
    using T = TimedActivities;
    part.Group(kBrushTeeth)
        .Field("motherBrushTeethTask", &T::motherBrushTeethTask)
        .Field("toothPaste", &T::toothPaste)
        .Field("isBrushingTeethCompletedStep02", &T::isBrushingTeethCompletedStep02)
        .Group(kHandWash)
        .Field("handWashAnimTask", &T::handWashAnimTask)
        .Field("basinTap", &T::basinTap)
        .Field("isHandWashCompletedStep02", &T::isHandWashCompletedStep02)
        .Group(kVegetableCut)
        .Field("vegetableCuttingAnimTask", &T::vegetableCuttingAnimTask)
        .Field("carrotVegetable", &T::carrotVegetable)
        .Field("isVegetableCutComplete", &T::isVegetableCutComplete)
        .Group(kTreadmill)
        .Field("treadmillTask", &T::treadmillTask)
        .Field("isTreadmillExeCompleted", &T::isTreadmillExeCompleted)
        .Group(kShower)
        .Field("showerAnimTask", &T::showerAnimTask)
        .Field("isShowerCompleted", &T::isShowerCompleted)
        .Group(kFaceWash)
        .Field("facewashTask", &T::facewashTask)
        .Field("facewash", &T::facewash)
        .Field("isWashingFaceCompleted02", &T::isWashingFaceCompleted02)
        .Group(kPerfume)
        .Field("motherPerfumeTask", &T::motherPerfumeTask)
        .Field("perfume", &T::perfume)
        .Field("isPerfumeAppliedSuccess", &T::isPerfumeAppliedSuccess);
}

// Each chore hands its own routine to the core's, so the level owns it and it ends with the
// level's scene.

Routine TimedActivities::BrushTeethWaiting() {
    // This is a plain function, not a coroutine: it has no co_await and just returns the routine
    // made by TimedChore. The flag passed is a member, so it still exists when the routine raises
    // it long after this call has returned.
    return level_.TimedChore(motherBrushTeethTask, toothPaste, kBrushTeethSeconds,
                             isBrushingTeethCompletedStep02);
}

Routine TimedActivities::HandWashWaiting() {
    // As an example of the shared course, handWashAnimTask plays for 17 seconds, and then
    // isHandWashCompletedStep02 goes up.
    return level_.TimedChore(handWashAnimTask, basinTap, kHandWashSeconds,
                             isHandWashCompletedStep02);
}

Routine TimedActivities::VegetableCutWaiting() {
    return level_.TimedChore(vegetableCuttingAnimTask, carrotVegetable, kVegetableCutSeconds,
                             isVegetableCutComplete);
}

Routine TimedActivities::TreadmillRunWaiting() {
    // The null stands for the prop: the treadmill has no highlighted object to hand over.
    return level_.TimedChore(treadmillTask, nullptr, kTreadmillSeconds, isTreadmillExeCompleted);
}

Routine TimedActivities::ShowerCompleteWaiting() {
    // Like the treadmill, the shower passes no prop, only its animation object and flag.
    return level_.TimedChore(showerAnimTask, nullptr, kShowerSeconds, isShowerCompleted);
}

Routine TimedActivities::FaceWashingWaiting() {
    return level_.TimedChore(facewashTask, nullptr, kFaceWashSeconds, isWashingFaceCompleted02);
}

Routine TimedActivities::ApplyPerfumeWaiting() {
    // Its starter has already turned the collider off; the colour goes back here.
    return level_.TimedChore(motherPerfumeTask, perfume, kPerfumeSeconds, isPerfumeAppliedSuccess);
}

}  // namespace game
