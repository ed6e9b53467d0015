// Coffee at the machine, object by object: kettle from the shelf into the machine, sugar,
// coffee and milk (each shown on the machine for a few seconds), switch on, brew, kettle out,
// pour. Called once a frame while the coffee step is current. The object due blinks and names
// itself in the hint; objects not yet due have their colliders off, so the view cannot offer
// them.

#include "activities/CoffeeMaking.h"
#include "level/ObjectSwitches.h"
#include "player/RigidbodyFirstPersonController.h"

namespace game {

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;
using P = RigidbodyFirstPersonController;

namespace {

// Three jars at 5 seconds, the brew at 10 and the pouring at 4 make 29 seconds of waiting in the
// whole chore, on top of the time the player takes.
constexpr float kAddSeconds = 5.f;  // each jar on the machine
constexpr float kBrewSeconds = 10.f;
constexpr float kPourSeconds = 4.f;

// Most props carry their highlight one level down (see the scene notes in docs/).
engine::Renderer* FirstChildRenderer(GameObject* o) {
    return RendererOf(FirstChild(o));
}

}  // namespace

void CoffeeMaking::Describe(engine::PartBuilder<CoffeeMaking>& part) {
    using T = CoffeeMaking;
    part.Field("isKattleOntableBlinking", &T::isKattleOntableBlinking)
        .Field("isCoffeeMachineBlinking", &T::isCoffeeMachineBlinking)
        .Field("isSugarPotBlinking", &T::isSugarPotBlinking)
        .Field("isCoffeePotBlinking", &T::isCoffeePotBlinking)
        .Field("isMilkPotBlinking", &T::isMilkPotBlinking)
        .Field("isCoffeeMaking", &T::isCoffeeMaking)
        .Field("isKattleOnMachineBlinking", &T::isKattleOnMachineBlinking)
        .Field("isCupBlinking", &T::isCupBlinking)
        .Field("isCupFull", &T::isCupFull)
        .Field("isCoffeePrepared", &T::isCoffeePrepared)
        .Field("kattleOnTable", &T::kattleOnTable)
        .Field("kattleOnHand", &T::kattleOnHand)
        .Field("kattleOnCoffeeMachine", &T::kattleOnCoffeeMachine)
        .Field("kattleOnCup", &T::kattleOnCup)
        .Field("coffeeMachine", &T::coffeeMachine)
        .Field("coffeeMakingLight", &T::coffeeMakingLight)
        .Field("sugarPotOnTable", &T::sugarPotOnTable)
        .Field("sugarPotOnCoffeeMachine", &T::sugarPotOnCoffeeMachine)
        .Field("coffeePotOnTable", &T::coffeePotOnTable)
        .Field("coffeePotOnCoffeeMachine", &T::coffeePotOnCoffeeMachine)
        .Field("milkContainerOnTable", &T::milkContainerOnTable)
        .Field("milkContainerOnCoffeeMachine", &T::milkContainerOnCoffeeMachine)
        .Field("coffeeCup", &T::coffeeCup)
        .Field("coffeeTexture", &T::coffeeTexture);
}

// The blinking flags hold the progress. Short steps finish within one call; those that take time
// start a coroutine on the level, which clears its own flag, waits, and then raises the flag of
// the next step. Calls made during such a wait find no blinking flag set, so they write no hint
// and the coroutine's text stays.
void CoffeeMaking::CoffeeMakingTask() {
    GameObject* machineCollider = FirstChild(coffeeMachine);
    GameObject* cupCollider = FirstChild(coffeeCup);

    // Repeated on each call until the kettle is taken, so the chore starts with only the kettle
    // usable, whatever state the scene gave the other colliders.
    if (isKattleOntableBlinking) {  // 1
        level_.ObjectBlinking(FirstChildRenderer(kattleOnTable));
        level_.SetHint("Go to the kitchen and pick kettle from shelf.");
        SetColliderEnabled(kattleOnTable, true);
        SetColliderEnabled(machineCollider, false);
        SetColliderEnabled(sugarPotOnTable, false);
        SetColliderEnabled(coffeePotOnTable, false);
        SetColliderEnabled(milkContainerOnTable, false);
        SetColliderEnabled(cupCollider, false);
    }
    // Clearing the flag comes with switching the colliders: if it stayed set, step 1 would turn
    // the machine's collider off again on the next call. The empty hint set here is replaced at
    // once by step 3, whose flag has just been raised.
    if (LevelCore::IsUsed("KattleOnTable")) {  // 2: kettle taken
        isKattleOntableBlinking = false;
        SetActive(kattleOnHand, true);
        P::isSomethingOnHand = true;
        SetActive(kattleOnTable, false);
        LevelCore::ConsumeAction();
        isCoffeeMachineBlinking = true;
        level_.ObjectColorReset(FirstChildRenderer(kattleOnTable));
        SetColliderEnabled(kattleOnTable, false);
        SetColliderEnabled(machineCollider, true);
        level_.SetHint("");
    }
    // The machine is used twice under the same name, and isCoffeeMaking tells the visits apart:
    // while false the kettle is to be fitted (3 and 4), once true the machine is to be switched on
    // (11 and 12).
    if (isCoffeeMachineBlinking && !isCoffeeMaking) {  // 3
        level_.ObjectBlinking(FirstChildRenderer(coffeeMachine));
        level_.SetHint("Fix the cattle into the coffee maker");
    }
    if (LevelCore::IsUsed("CoffeeMachine") && !isCoffeeMaking) {  // 4: kettle fitted
        isCoffeeMachineBlinking = false;
        isSugarPotBlinking = true;
        SetActive(kattleOnHand, false);
        SetActive(kattleOnCoffeeMachine, true);
        LevelCore::ConsumeAction();
        SetColliderEnabled(machineCollider, false);
        level_.ObjectColorReset(FirstChildRenderer(coffeeMachine));
        SetColliderEnabled(sugarPotOnTable, true);
        P::isSomethingOnHand = false;
    }
    if (isSugarPotBlinking) {  // 5
        level_.ObjectBlinking(FirstChildRenderer(sugarPotOnTable));
        level_.SetHint("Pick up the sugar jar.");
    }
    // The routine consumes the use itself, ahead of its wait. If that moved behind the wait, the
    // use could still stand on the next call and start a second routine.
    if (LevelCore::IsUsed("SugarPot")) level_.StartCoroutine(SugarPotOnMachineWaiting());  // 6
    if (isCoffeePotBlinking) {                                                             // 7
        level_.ObjectBlinking(FirstChildRenderer(coffeePotOnTable));
        level_.SetHint("Pick up the coffee jar.");
    }
    if (LevelCore::IsUsed("CoffeePot")) level_.StartCoroutine(CoffeePotOnMachineWaiting());  // 8
    if (isMilkPotBlinking) {                                                                 // 9
        level_.ObjectBlinking(RendererOf(milkContainerOnTable));
        level_.SetHint("Pick up the milk can.");
    }
    if (LevelCore::IsUsed("MilkContainer"))
        level_.StartCoroutine(MilkContainerOnMachineWaiting());  // 10
    if (isCoffeeMachineBlinking && isCoffeeMaking) {             // 11
        level_.ObjectBlinking(FirstChildRenderer(coffeeMachine));
        level_.SetHint("Now turn on the machine to make coffee.");
    }
    if (LevelCore::IsUsed("CoffeeMachine") && isCoffeeMaking)
        level_.StartCoroutine(CoffeeMakingWaitingTime());  // 12
    if (isKattleOnMachineBlinking) {                       // 13
        level_.ObjectBlinking(FirstChildRenderer(kattleOnCoffeeMachine));
        level_.SetHint("Pick up the kettle from coffee maker.");
    }
    // Raises isCupBlinking just above step 15, so the pouring hint follows in the same call and
    // the empty one set here is not seen.
    if (LevelCore::IsUsed("KattleOnCoffeeMachine")) {  // 14: kettle taken out
        isKattleOnMachineBlinking = false;
        SetActive(kattleOnHand, true);
        SetActive(kattleOnCoffeeMachine, false);
        LevelCore::ConsumeAction();
        level_.SetHint("");
        isCupBlinking = true;
        SetColliderEnabled(cupCollider, true);
    }
    if (isCupBlinking) {  // 15
        level_.ObjectBlinking(FirstChildRenderer(coffeeCup));
        level_.SetHint("Pour the coffee into the cup.");
    }
    // isCupFull turns true only when CoffeeOnCupWaiting ends, so for the 4 seconds of pouring this
    // test alone would still let a second use through. Switching off the cup's collider below is
    // what keeps the cup from being offered in that time.
    if (LevelCore::IsUsed("Cup") && !isCupFull) {  // 16: coffee poured
        level_.SetHint("");
        isCupBlinking = false;
        level_.ObjectColorReset(FirstChildRenderer(coffeeCup));
        SetActive(kattleOnHand, false);
        SetActive(kattleOnCup, true);
        LevelCore::ConsumeAction();
        SetColliderEnabled(cupCollider, false);
        level_.StartCoroutine(CoffeeOnCupWaiting());
    }
}

// The jar on the table is swapped for the one on the machine, and after the wait they are swapped
// back and the coffee jar is opened. Jars go straight to the machine without passing through the
// hand, so P::isSomethingOnHand is not touched.
Routine CoffeeMaking::SugarPotOnMachineWaiting() {
    level_.SetHint("Adding sugar");
    isSugarPotBlinking = false;
    LevelCore::ConsumeAction();
    SetActive(sugarPotOnTable, false);
    SetActive(sugarPotOnCoffeeMachine, true);
    level_.ObjectColorReset(FirstChildRenderer(sugarPotOnTable));
    SetColliderEnabled(sugarPotOnTable, false);
    // All that stops the sugar step (flag, use, collider) stands before this wait, and all that
    // opens the coffee step stands after it, so the two jars are not due together.
    co_await WaitForSeconds{kAddSeconds};
    SetActive(sugarPotOnTable, true);
    SetActive(sugarPotOnCoffeeMachine, false);
    SetColliderEnabled(coffeePotOnTable, true);
    isCoffeePotBlinking = true;
}

// Same course as the sugar, with the milk opened at the end.
Routine CoffeeMaking::CoffeePotOnMachineWaiting() {
    level_.SetHint("Adding coffee powder.");
    isCoffeePotBlinking = false;
    LevelCore::ConsumeAction();
    SetActive(coffeePotOnTable, false);
    SetActive(coffeePotOnCoffeeMachine, true);
    level_.ObjectColorReset(FirstChildRenderer(coffeePotOnTable));
    SetColliderEnabled(coffeePotOnTable, false);
    co_await WaitForSeconds{kAddSeconds};
    SetActive(coffeePotOnTable, true);
    SetActive(coffeePotOnCoffeeMachine, false);
    isMilkPotBlinking = true;
    SetColliderEnabled(milkContainerOnTable, true);
}

Routine CoffeeMaking::MilkContainerOnMachineWaiting() {
    level_.SetHint("Pouring milk.");
    isMilkPotBlinking = false;
    LevelCore::ConsumeAction();
    SetActive(milkContainerOnTable, false);
    SetActive(milkContainerOnCoffeeMachine, true);
    // The milk can carries its renderer on the object itself, unlike the two jars, so blinking and
    // reset both use RendererOf here and not FirstChildRenderer.
    level_.ObjectColorReset(RendererOf(milkContainerOnTable));
    SetColliderEnabled(milkContainerOnTable, false);
    SetColliderEnabled(FirstChild(coffeeMachine), true);
    co_await WaitForSeconds{kAddSeconds};
    SetActive(milkContainerOnTable, true);
    SetActive(milkContainerOnCoffeeMachine, false);
    isCoffeeMachineBlinking = true;
    SetColliderEnabled(FirstChild(coffeeMachine), true);
    // Set together with isCoffeeMachineBlinking, with no wait between them. A call that saw the
    // blinking flag alone would go to step 3 and ask for the kettle to be fitted again.
    isCoffeeMaking = true;
}

// Step 11 ends when the blinking flag is cleared, and the light marks the 10 seconds of brewing.
// isCoffeeMaking is left true, which keeps steps 3 and 4 shut for the rest of the chore.
Routine CoffeeMaking::CoffeeMakingWaitingTime() {
    level_.SetHint("Making coffee ....");
    isCoffeeMachineBlinking = false;
    LevelCore::ConsumeAction();
    SetColliderEnabled(FirstChild(coffeeMachine), false);
    level_.ObjectColorReset(FirstChildRenderer(coffeeMachine));
    SetColliderEnabled(sugarPotOnTable, true);
    SetActive(coffeeMakingLight, true);
    co_await WaitForSeconds{kBrewSeconds};
    // The fitted kettle gets its collider and its blinking only after the brew, so it is not
    // announced while the light is on.
    SetColliderEnabled(kattleOnCoffeeMachine, true);
    isKattleOnMachineBlinking = true;
    SetActive(coffeeMakingLight, false);
}

Routine CoffeeMaking::CoffeeOnCupWaiting() {
    co_await WaitForSeconds{kPourSeconds};
    SetActive(coffeeTexture, true);
    SetActive(kattleOnCup, false);
    SetActive(kattleOnTable, true);  // the kettle is back on the shelf
    level_.SetHint("Coffee is prepared.");
    isCoffeePrepared = true;
    // BreakfastTray reads this flag through its reference to this part, and it also closes step
    // 16. Raised after the wait, it keeps serving from accepting a cup that is still being poured.
    isCupFull = true;
}

}  // namespace game
