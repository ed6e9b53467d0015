// Serving breakfast: the full cup and then the toast plate onto the kitchen tray, then the tray
// to the dining table where the father waits. Called once a frame while the serving step is
// current. Apart from the cup (which must hold coffee), the order comes from enabling each
// object's collider, and showing each drop marker, only when it is due.

#include "levels/Level01.h"
#include "levels/ObjectSwitches.h"
#include "player/DetectObject.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

void Level01::ArrangeCoffeeOnTrayAndServeDining() {
    const auto& detected = DetectObject::detectObjectName;
    auto used = [&](const char* name) { return detected == name && P::isActionStart; };
    engine::GameObject* cup = FirstChild(coffeeCup);  // highlight and collider

    if (isCupBlinkingTrayArrange) {  // 1
        ObjectBlinking(RendererOf(cup));
        SetColliderEnabled(cup, true);
        SetHint("Go to the kitchen and pick coffe cup from shelf.");
    }
    if (used("Cup") && isCupFull) {  // 2: cup taken
        isCupBlinkingTrayArrange = false;
        SetActive(cupOnHand, true);
        SetActive(cupKitchen, false);
        P::isActionStart = false;
        P::isSomethingOnHand = true;
        SetActive(cupPointOnTray, true);
        isCupPointBlinking = true;
        SetColliderEnabled(cup, false);
        ObjectColorReset(RendererOf(cup));
    }
    if (isCupPointBlinking) {  // 3
        ObjectBlinking(RendererOf(cupPointOnTray));
        SetHint("Put the cup on the tray");
    }
    if (used("CupPointOnTray")) {  // 4: cup placed
        isCupPointBlinking = false;
        SetActive(cupPointOnTray, false);
        SetActive(cupOnTray, true);
        SetActive(cupOnHand, false);
        P::isSomethingOnHand = false;
        P::isActionStart = false;
        isPlateBlinkingTrayArrange = true;
    }
    if (isPlateBlinkingTrayArrange) {  // 5
        ObjectBlinking(RendererOf(platekitchen));
        SetColliderEnabled(platekitchen, true);
        SetHint("Pick toaster plate from shelf.");
    }
    if (used("BreadPlate")) {  // 6: plate taken
        isPlateBlinkingTrayArrange = false;
        isPlatePointBlinking = true;
        SetActive(plateOnHand, true);
        P::isSomethingOnHand = true;
        SetActive(platekitchen, false);
        SetColliderEnabled(platekitchen, false);
        P::isActionStart = false;
        SetActive(platePointOnTray, true);
    }
    if (isPlatePointBlinking) {  // 7
        ObjectBlinking(RendererOf(platePointOnTray));
        SetHint("Put the plate on the tray");
    }
    if (used("PlatePointOnTray")) {  // 8: plate placed
        isPlatePointBlinking = false;
        SetActive(platePointOnTray, false);
        SetActive(plateOnHand, false);
        P::isSomethingOnHand = false;
        SetActive(plateOnTray, true);
        P::isActionStart = false;
        isTrayBlinking = true;
    }
    if (isTrayBlinking) {  // 9
        ObjectBlinking(RendererOf(trayKitchen));
        SetColliderEnabled(trayKitchen, true);
        SetHint("Pick the tray from shelf.");
    }
    if (used("tray")) {  // 10: tray taken; the father sits down to wait
        isTrayBlinking = false;
        SetActive(trayKitchen, false);
        SetActive(trayOnHand, true);
        P::isSomethingOnHand = true;
        SetActive(plateOnTray, true);
        P::isActionStart = false;
        SetColliderEnabled(trayKitchen, false);
        isTrayPointBlinking = true;
        SetActive(diningTableTrayPoint, true);
        SetActive(FatherSittlingIdleCharacter, true);
    }
    if (isTrayPointBlinking) {  // 11
        ObjectBlinking(RendererOf(diningTableTrayPoint));
        SetHint("Put the tray on the dining table.");
    }
    if (used("DiningTableTrayPoint")) {  // 12: served
        isTrayPointBlinking = false;
        SetActive(trayOnHand, false);
        SetActive(diningTableTrayPoint, false);
        P::isSomethingOnHand = false;
        SetActive(diningTray, true);
        P::isActionStart = false;
        SetColliderEnabled(trayKitchen, false);
        SetActive(FatherSittlingIdleCharacter, false);
        isBreakfastServed = true;
        SetHint("Breakfast served completed.");
    }
}

}  // namespace game
