// Toast: take the bread from the plate, put it in the toaster, take the two slices out one
// after the other. Called once a frame while the toast step is current; each block tests its own
// condition, so one frame can run several. The slices' order comes from their colliders: the
// second becomes detectable only once the first is taken.

#include "activities/ToastMaking.h"
#include "level/ObjectSwitches.h"
#include "platform/ui/UIGraphic.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

void ToastMaking::Describe(engine::PartBuilder<ToastMaking>& part) {
    using T = ToastMaking;
    part.Field("breadOnPlateBlink", &T::breadOnPlateBlink)
        .Field("toasterBlink", &T::toasterBlink)
        .Field("toasterBreadBlinking", &T::toasterBreadBlinking)
        .Field("isToastMakingDone", &T::isToastMakingDone)
        .Field("breadRenderer1", &T::breadRenderer1)
        .Field("toasterRenderer", &T::toasterRenderer)
        .Field("breadOnPlate", &T::breadOnPlate)
        .Field("breadInHand", &T::breadInHand)
        .Field("breadsOnToaster", &T::breadsOnToaster)
        .Field("breadsOnToaster1", &T::breadsOnToaster1)
        .Field("breadsOnToaster2", &T::breadsOnToaster2)
        .Field("breadOnPlate1", &T::breadOnPlate1)
        .Field("breadOnPlate2", &T::breadOnPlate2);
}

void ToastMaking::ToastMakingTask() {
    engine::GameObject* toaster = toasterRenderer ? &toasterRenderer->gameObject() : nullptr;

    if (breadOnPlateBlink) {
        level_.ObjectBlinking(breadRenderer1);
        level_.SetHint("Go to the kitchen and make toast.");
    }
    if (LevelCore::IsUsedInView("BREAD")) {
        LevelCore::PickUp(breadOnPlate, breadInHand);
        LevelCore::ConsumeAction();
        toasterBlink = true;
        breadOnPlateBlink = false;
        level_.SetHint("Grab the breads and put in the toaster.");
        level_.ObjectColorReset(breadRenderer1);
    }
    if (toasterBlink) level_.ObjectBlinking(toasterRenderer);
    // The toaster's use does not wait for the bread to be in hand.
    if (LevelCore::IsUsedInView("TOASTER")) {
        LevelCore::ConsumeAction();
        toasterBlink = false;
        SetActive(breadsOnToaster, true);
        SetActive(breadInHand, false);
        level_.ObjectColorReset(toasterRenderer);
        SetColliderEnabled(toaster, false);
        toasterBreadBlinking = true;
    }
    if (toasterBreadBlinking) {
        level_.ObjectBlinking(RendererOf(breadsOnToaster1));
        level_.ObjectBlinking(RendererOf(breadsOnToaster2));
        SetColliderEnabled(breadsOnToaster1, true);
    }
    if (LevelCore::IsUsed("ToasterBread1")) {
        LevelCore::ConsumeAction();
        SetActive(breadOnPlate, true);
        // The plate shows again with the toast on it: the raw bread it held stays gone, or it
        // would show beside the slice and could be taken back into the hand.
        if (breadRenderer1) SetActive(&breadRenderer1->gameObject(), false);
        SetActive(breadsOnToaster1, false);
        SetActive(breadOnPlate1, true);
        SetActive(breadOnPlate2, false);
        SetColliderEnabled(breadsOnToaster1, false);
        SetColliderEnabled(breadsOnToaster2, true);
        level_.ObjectColorReset(RendererOf(breadsOnToaster1));
    }
    if (LevelCore::IsUsed("ToasterBread2")) {
        LevelCore::ConsumeAction();
        SetColliderEnabled(breadsOnToaster2, false);
        SetActive(breadsOnToaster2, false);
        SetActive(breadOnPlate2, true);
        SetColliderEnabled(breadOnPlate2, false);
        level_.ObjectColorReset(RendererOf(breadsOnToaster2));
        isToastMakingDone = true;
    }
}

}  // namespace game
