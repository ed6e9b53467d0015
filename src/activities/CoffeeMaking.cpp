// Coffee at the machine, object by object: kettle from the shelf into the machine, sugar,
// coffee and milk (each shown on the machine for a few seconds), switch on, brew, kettle out,
// pour. Called once a frame while the coffee step is current. The object due blinks and names
// itself in the hint; objects not yet due have their colliders off, so the view cannot offer
// them.

#include "levels/Level01.h"
#include "levels/ObjectSwitches.h"
#include "player/DetectObject.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;
using P = RigidbodyFirstPersonController;

namespace {

constexpr float kAddSeconds = 5.f;  // each jar on the machine
constexpr float kBrewSeconds = 10.f;
constexpr float kPourSeconds = 4.f;

// Most props carry their highlight one level down (see the scene notes in docs/).
engine::Renderer* FirstChildRenderer(GameObject* o) {
    return RendererOf(FirstChild(o));
}

}  // namespace

void Level01::CoffeeMakingTask() {
    const auto& detected = DetectObject::detectObjectName;
    auto used = [&](const char* name) { return detected == name && P::isActionStart; };
    GameObject* machineCollider = FirstChild(coffeeMachine);
    GameObject* cupCollider = FirstChild(coffeeCup);

    if (isKattleOntableBlinking) {  // 1
        ObjectBlinking(FirstChildRenderer(kattleOnTable));
        SetHint("Go to the kitchen and pick kettle from shelf.");
        SetColliderEnabled(kattleOnTable, true);
        SetColliderEnabled(machineCollider, false);
        SetColliderEnabled(sugarPotOnTable, false);
        SetColliderEnabled(coffeePotOnTable, false);
        SetColliderEnabled(milkContainerOnTable, false);
        SetColliderEnabled(cupCollider, false);
    }
    if (used("KattleOnTable")) {  // 2: kettle taken
        isKattleOntableBlinking = false;
        SetActive(kattleOnHand, true);
        P::isSomethingOnHand = true;
        SetActive(kattleOnTable, false);
        P::isActionStart = false;
        isCoffeeMachineBlinking = true;
        ObjectColorReset(FirstChildRenderer(kattleOnTable));
        SetColliderEnabled(kattleOnTable, false);
        SetColliderEnabled(machineCollider, true);
        SetHint("");
    }
    if (isCoffeeMachineBlinking && !isCoffeeMaking) {  // 3
        ObjectBlinking(FirstChildRenderer(coffeeMachine));
        SetHint("Fix the cattle into the coffee maker");
    }
    if (used("CoffeeMachine") && !isCoffeeMaking) {  // 4: kettle fitted
        isCoffeeMachineBlinking = false;
        isSugarPotBlinking = true;
        SetActive(kattleOnHand, false);
        SetActive(kattleOnCoffeeMachine, true);
        P::isActionStart = false;
        SetColliderEnabled(machineCollider, false);
        ObjectColorReset(FirstChildRenderer(coffeeMachine));
        SetColliderEnabled(sugarPotOnTable, true);
        P::isSomethingOnHand = false;
    }
    if (isSugarPotBlinking) {  // 5
        ObjectBlinking(FirstChildRenderer(sugarPotOnTable));
        SetHint("Pick up the sugar jar.");
    }
    if (used("SugarPot")) StartCoroutine(SugarPotOnMachineWaiting());  // 6
    if (isCoffeePotBlinking) {                                         // 7
        ObjectBlinking(FirstChildRenderer(coffeePotOnTable));
        SetHint("Pick up the coffee jar.");
    }
    if (used("CoffeePot")) StartCoroutine(CoffeePotOnMachineWaiting());  // 8
    if (isMilkPotBlinking) {                                             // 9
        ObjectBlinking(RendererOf(milkContainerOnTable));
        SetHint("Pick up the milk can.");
    }
    if (used("MilkContainer")) StartCoroutine(MilkContainerOnMachineWaiting());  // 10
    if (isCoffeeMachineBlinking && isCoffeeMaking) {                             // 11
        ObjectBlinking(FirstChildRenderer(coffeeMachine));
        SetHint("Now turn on the machine to make coffee.");
    }
    if (used("CoffeeMachine") && isCoffeeMaking) StartCoroutine(CoffeeMakingWaitingTime());  // 12
    if (isKattleOnMachineBlinking) {                                                         // 13
        ObjectBlinking(FirstChildRenderer(kattleOnCoffeeMachine));
        SetHint("Pick up the kettle from coffee maker.");
    }
    if (used("KattleOnCoffeeMachine")) {  // 14: kettle taken out
        isKattleOnMachineBlinking = false;
        SetActive(kattleOnHand, true);
        SetActive(kattleOnCoffeeMachine, false);
        P::isActionStart = false;
        SetHint("");
        isCupBlinking = true;
        SetColliderEnabled(cupCollider, true);
    }
    if (isCupBlinking) {  // 15
        ObjectBlinking(FirstChildRenderer(coffeeCup));
        SetHint("Pour the coffee into the cup.");
    }
    if (used("Cup") && !isCupFull) {  // 16: coffee poured
        SetHint("");
        isCupBlinking = false;
        ObjectColorReset(FirstChildRenderer(coffeeCup));
        SetActive(kattleOnHand, false);
        SetActive(kattleOnCup, true);
        P::isActionStart = false;
        SetColliderEnabled(cupCollider, false);
        StartCoroutine(CoffeeOnCupWaiting());
    }
}

Routine Level01::SugarPotOnMachineWaiting() {
    SetHint("Adding sugar");
    isSugarPotBlinking = false;
    P::isActionStart = false;
    SetActive(sugarPotOnTable, false);
    SetActive(sugarPotOnCoffeeMachine, true);
    ObjectColorReset(FirstChildRenderer(sugarPotOnTable));
    SetColliderEnabled(sugarPotOnTable, false);
    co_await WaitForSeconds{kAddSeconds};
    SetActive(sugarPotOnTable, true);
    SetActive(sugarPotOnCoffeeMachine, false);
    SetColliderEnabled(coffeePotOnTable, true);
    isCoffeePotBlinking = true;
}

Routine Level01::CoffeePotOnMachineWaiting() {
    SetHint("Adding coffee powder.");
    isCoffeePotBlinking = false;
    P::isActionStart = false;
    SetActive(coffeePotOnTable, false);
    SetActive(coffeePotOnCoffeeMachine, true);
    ObjectColorReset(FirstChildRenderer(coffeePotOnTable));
    SetColliderEnabled(coffeePotOnTable, false);
    co_await WaitForSeconds{kAddSeconds};
    SetActive(coffeePotOnTable, true);
    SetActive(coffeePotOnCoffeeMachine, false);
    isMilkPotBlinking = true;
    SetColliderEnabled(milkContainerOnTable, true);
}

Routine Level01::MilkContainerOnMachineWaiting() {
    SetHint("Pouring milk.");
    isMilkPotBlinking = false;
    P::isActionStart = false;
    SetActive(milkContainerOnTable, false);
    SetActive(milkContainerOnCoffeeMachine, true);
    ObjectColorReset(RendererOf(milkContainerOnTable));
    SetColliderEnabled(milkContainerOnTable, false);
    SetColliderEnabled(FirstChild(coffeeMachine), true);
    co_await WaitForSeconds{kAddSeconds};
    SetActive(milkContainerOnTable, true);
    SetActive(milkContainerOnCoffeeMachine, false);
    isCoffeeMachineBlinking = true;
    SetColliderEnabled(FirstChild(coffeeMachine), true);
    isCoffeeMaking = true;
}

Routine Level01::CoffeeMakingWaitingTime() {
    SetHint("Making coffee ....");
    isCoffeeMachineBlinking = false;
    P::isActionStart = false;
    SetColliderEnabled(FirstChild(coffeeMachine), false);
    ObjectColorReset(FirstChildRenderer(coffeeMachine));
    SetColliderEnabled(sugarPotOnTable, true);
    SetActive(coffeeMakingLight, true);
    co_await WaitForSeconds{kBrewSeconds};
    SetColliderEnabled(kattleOnCoffeeMachine, true);
    isKattleOnMachineBlinking = true;
    SetActive(coffeeMakingLight, false);
}

Routine Level01::CoffeeOnCupWaiting() {
    co_await WaitForSeconds{kPourSeconds};
    SetActive(coffeeTexture, true);
    SetActive(kattleOnCup, false);
    SetActive(kattleOnTable, true);  // the kettle is back on the shelf
    SetHint("Coffee is prepared.");
    isCoffeePrepared = true;
    isCupFull = true;
}

}  // namespace game
