// Serving breakfast: the full cup and then the toast plate onto the kitchen tray, then the tray
// to the dining table where the father waits. Called once a frame while the serving step is
// current. Apart from the cup (which must hold coffee), the order comes from enabling each
// object's collider, and showing each drop marker, only when it is due.

#include "activities/BreakfastTray.h"
#include "level/ObjectSwitches.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

// Group comes last in the chain on purpose: diningTableTrayPoint is the one field after it and so
// the one that belongs to kDiningPoint. A new field of the tray's own has to go above the Group
// call.
void BreakfastTray::Describe(engine::PartBuilder<BreakfastTray>& part) {
    using T = BreakfastTray;
    part.Field("isCupBlinkingTrayArrange", &T::isCupBlinkingTrayArrange)
        .Field("isCupPointBlinking", &T::isCupPointBlinking)
        .Field("isPlateBlinkingTrayArrange", &T::isPlateBlinkingTrayArrange)
        .Field("isPlatePointBlinking", &T::isPlatePointBlinking)
        .Field("isTrayBlinking", &T::isTrayBlinking)
        .Field("isTrayPointBlinking", &T::isTrayPointBlinking)
        .Field("isBreakfastServed", &T::isBreakfastServed)
        .Field("cupKitchen", &T::cupKitchen)
        .Field("cupOnHand", &T::cupOnHand)
        .Field("cupPointOnTray", &T::cupPointOnTray)
        .Field("cupOnTray", &T::cupOnTray)
        .Field("platekitchen", &T::platekitchen)
        .Field("plateOnHand", &T::plateOnHand)
        .Field("platePointOnTray", &T::platePointOnTray)
        .Field("plateOnTray", &T::plateOnTray)
        .Field("trayKitchen", &T::trayKitchen)
        .Field("trayOnHand", &T::trayOnHand)
        .Field("diningTray", &T::diningTray)
        .Field("FatherSittlingIdleCharacter", &T::FatherSittlingIdleCharacter)
        .Group(kDiningPoint)
        .Field("diningTableTrayPoint", &T::diningTableTrayPoint);
}

// Runs all twelve steps from top to bottom on each call. The odd ones show what is due while their
// flag is set, the even ones react to a use, clear that flag and raise the next. A flag raised by
// an even step is seen by the odd step just below it in the same call, so the new hint replaces
// the old one without a frame in between.
void BreakfastTray::ArrangeCoffeeOnTrayAndServeDining() {
    // This is the same child that CoffeeMakingTask switches as cupCollider, so both chores turn
    // one collider on and off.
    engine::GameObject* cup = FirstChild(coffee_.coffeeCup);  // highlight and collider

    if (isCupBlinkingTrayArrange) {  // 1
        level_.ObjectBlinking(RendererOf(cup));
        SetColliderEnabled(cup, true);
        level_.SetHint("Go to the kitchen and pick coffe cup from shelf.");
    }
    // "Cup" is also the name CoffeeMaking uses for pouring, and isCupFull decides whose turn it
    // is: pouring takes the use while it is false, serving once it is true. A use of a cup that is
    // not full is left unconsumed here.
    if (LevelCore::IsUsed("Cup") && coffee_.isCupFull) {  // 2: cup taken
        isCupBlinkingTrayArrange = false;
        SetActive(cupOnHand, true);
        SetActive(cupKitchen, false);
        LevelCore::ConsumeAction();
        // The flag is static and shared with the other chores. Each pick-up in this method sets it
        // and each placing clears it, so a step added between them must keep the pair.
        P::isSomethingOnHand = true;
        SetActive(cupPointOnTray, true);
        isCupPointBlinking = true;
        // This lasts only because isCupBlinkingTrayArrange was cleared above; with the flag still
        // set, step 1 would enable the collider again on the next call.
        SetColliderEnabled(cup, false);
        level_.ObjectColorReset(RendererOf(cup));
    }
    if (isCupPointBlinking) {  // 3
        level_.ObjectBlinking(RendererOf(cupPointOnTray));
        level_.SetHint("Put the cup on the tray");
    }
    if (LevelCore::IsUsed("CupPointOnTray")) {  // 4: cup placed
        isCupPointBlinking = false;
        SetActive(cupPointOnTray, false);
        SetActive(cupOnTray, true);
        SetActive(cupOnHand, false);
        P::isSomethingOnHand = false;
        LevelCore::ConsumeAction();
        isPlateBlinkingTrayArrange = true;
    }
    if (isPlateBlinkingTrayArrange) {  // 5
        level_.ObjectBlinking(RendererOf(platekitchen));
        SetColliderEnabled(platekitchen, true);
        level_.SetHint("Pick toaster plate from shelf.");
    }
    if (LevelCore::IsUsed("BreadPlate")) {  // 6: plate taken
        isPlateBlinkingTrayArrange = false;
        isPlatePointBlinking = true;
        SetActive(plateOnHand, true);
        P::isSomethingOnHand = true;
        SetActive(platekitchen, false);
        SetColliderEnabled(platekitchen, false);
        LevelCore::ConsumeAction();
        // The marker appears only once the plate is in hand. Step 8 tests no flag of its own, so
        // showing the marker early would let the plate be placed before it was taken.
        SetActive(platePointOnTray, true);
    }
    if (isPlatePointBlinking) {  // 7
        level_.ObjectBlinking(RendererOf(platePointOnTray));
        level_.SetHint("Put the plate on the tray");
    }
    if (LevelCore::IsUsed("PlatePointOnTray")) {  // 8: plate placed
        isPlatePointBlinking = false;
        SetActive(platePointOnTray, false);
        SetActive(plateOnHand, false);
        P::isSomethingOnHand = false;
        SetActive(plateOnTray, true);
        LevelCore::ConsumeAction();
        // Step 9 runs next in this same call, so the tray already blinks, has its collider and is
        // named in the hint on the frame the plate is put down.
        isTrayBlinking = true;
    }
    if (isTrayBlinking) {  // 9
        level_.ObjectBlinking(RendererOf(trayKitchen));
        SetColliderEnabled(trayKitchen, true);
        level_.SetHint("Pick the tray from shelf.");
    }
    if (LevelCore::IsUsed("tray")) {  // 10: tray taken; the father sits down to wait
        isTrayBlinking = false;
        SetActive(trayKitchen, false);
        SetActive(trayOnHand, true);
        P::isSomethingOnHand = true;
        SetActive(plateOnTray, true);
        LevelCore::ConsumeAction();
        SetColliderEnabled(trayKitchen, false);
        isTrayPointBlinking = true;
        SetActive(diningTableTrayPoint, true);
        SetActive(FatherSittlingIdleCharacter, true);
    }
    if (isTrayPointBlinking) {  // 11
        level_.ObjectBlinking(RendererOf(diningTableTrayPoint));
        level_.SetHint("Put the tray on the dining table.");
    }
    if (LevelCore::IsUsed("DiningTableTrayPoint")) {  // 12: served
        isTrayPointBlinking = false;
        SetActive(trayOnHand, false);
        SetActive(diningTableTrayPoint, false);
        P::isSomethingOnHand = false;
        SetActive(diningTray, true);
        LevelCore::ConsumeAction();
        SetColliderEnabled(trayKitchen, false);
        SetActive(FatherSittlingIdleCharacter, false);
        isBreakfastServed = true;
        // Has to come after step 11, which has written its own hint earlier in this call. With
        // isTrayPointBlinking now false, later calls no longer overwrite this text from there.
        level_.SetHint("Breakfast served completed.");
    }
}

}  // namespace game
