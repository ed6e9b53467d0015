// Warming food, step by step. Each use is the object's name in view with the action button
// pressed; the object due blinks with its collider on, so the steps come in order.

#include "activities/OvenWarming.h"

#include "level/ObjectSwitches.h"
#include "player/DoorController.h"
#include "player/RigidbodyFirstPersonController.h"
#include "player/SmallBehaviours.h"

namespace game {

using engine::GameObject;
using engine::Routine;
using engine::WaitForSeconds;
using P = RigidbodyFirstPersonController;

namespace {

constexpr float kHeatingSeconds = 6.f;
const engine::Color kHotFood{1.f, 0.7f, 0.2f, 1.f};

// Switches only the RotateObject component, so the turntable itself stays in place and visible. A
// missing turntable, or one without that component, is left alone.
void SetTurntableSpinning(GameObject* turntable, bool on) {
    if (!turntable) return;
    if (auto* spin = turntable->GetComponent<RotateObject>()) spin->SetEnabled(on);
}

}  // namespace

/// What differs between the two meals.
struct OvenWarming::Plate {
    // Both callers fill this struct by position. Many neighbouring fields share a type, so
    // swapping two of them here would still compile and quietly mix up the props.
    GameObject* inFridge;
    // The three name fields are what IsUsed compares with the object in view, so they must match
    // the objects' names in the scene.
    const char* inFridgeName;
    GameObject* onHand;
    GameObject* inOven;
    const char* inOvenName;
    GameObject* servePoint;
    const char* servePointName;
    GameObject* served;
    const char* dueHint;
    const char* servedHint;
    GameObject* waitingAtTable;  // shown while the hot plate is due (level 5's father)
    GameObject* hotFood;         // tinted when the hot plate is taken (level 2's fish)
};

// The flags and the oven's own props are listed ahead of the first Group call because both meals
// use them; after that each group holds one meal's props.
void OvenWarming::Describe(engine::PartBuilder<OvenWarming>& part) {
    using T = OvenWarming;
    part.Field("isFishPlateInFridgeBlinking", &T::isFishPlateInFridgeBlinking)
        .Field("isFishOnHand", &T::isFishOnHand)
        .Field("isOvenPlateBlinking", &T::isOvenPlateBlinking)
        .Field("isFishPlateInOven", &T::isFishPlateInOven)
        .Field("isWarmingInOven", &T::isWarmingInOven)
        .Field("isFishPlateInOvenBlinking", &T::isFishPlateInOvenBlinking)
        .Field("isFishOnHandAfterHeat", &T::isFishOnHandAfterHeat)
        .Field("isDiningPointBlinkingForHeatedFood", &T::isDiningPointBlinkingForHeatedFood)
        .Field("isHeatedFoodServedOnDiningTable", &T::isHeatedFoodServedOnDiningTable)
        .Field("isFoodHeatedAndServedSuccess", &T::isFoodHeatedAndServedSuccess)
        .Field("ovenPlate", &T::ovenPlate)
        .Field("ovenLight", &T::ovenLight)
        .Group(kFish)
        .Field("fishPlateInFridge", &T::fishPlateInFridge)
        .Field("fishPlateOnHand", &T::fishPlateOnHand)
        .Field("fishPlateInOven", &T::fishPlateInOven)
        .Field("fishPlateOnDiningTable", &T::fishPlateOnDiningTable)
        .Field("fishOnHandPlate", &T::fishOnHandPlate)
        .Group(kPizza)
        .Field("pizzaPlateInFridge", &T::pizzaPlateInFridge)
        .Field("pizzaPlateOnHand", &T::pizzaPlateOnHand)
        .Field("pizzaPlateInOven", &T::pizzaPlateInOven)
        .Field("sofaTablePoint", &T::sofaTablePoint)
        .Field("pizzaPlateSofaTable", &T::pizzaPlateSofaTable)
        .Field("fatherIdleCharacterSofa", &T::fatherIdleCharacterSofa);
}

// The plate is rebuilt on each call, so it takes the pointers as they are now. That includes
// diningTableTrayPoint_, a reference to a pointer held elsewhere that may be filled after
// construction.
void OvenWarming::WarmFoodInOvenFromFridge() {
    WarmAndServe({fishPlateInFridge, "FishPlateInFridge", fishPlateOnHand, fishPlateInOven,
                  "FishPlateInOven", diningTableTrayPoint_, "DiningTableTrayPoint",
                  fishPlateOnDiningTable, "Serve the food on dining table",
                  "Food is served on dining table", nullptr, fishOnHandPlate});
}

// Runs on the same flags as the fish, despite their names. No hotFood is given, so the pizza is
// not tinted.
void OvenWarming::WarmFoodInOvenFromFridge2() {
    WarmAndServe({pizzaPlateInFridge, "PizzaPlateInFridge", pizzaPlateOnHand, pizzaPlateInOven,
                  "PizzaPlateInOven", sofaTablePoint, "SofaTableServePoint", pizzaPlateSofaTable,
                  "Serve the food on sofa table", "Food is served on Sofa table",
                  fatherIdleCharacterSofa, nullptr});
}

// Meant to be called repeatedly: odd steps present the object that is due, even steps and step 9
// react to a use. A use raises the next step's flag above that step's check, so taking the cold
// plate in step 2 already highlights the oven plate in step 3 of the same call. Nothing here
// lowers the progress flags again, so one instance warms one meal.
void OvenWarming::WarmAndServe(const Plate& plate) {
    if (isFishPlateInFridgeBlinking) {  // 1
        level_.MapPointSet(plate.inFridge);
        level_.Highlight(plate.inFridge);
        level_.SetHint("Open the fridge door.");
    }
    if (LevelCore::IsUsed(plate.inFridgeName) && !isFishOnHand) {  // 2: the cold plate taken
        isFishPlateInFridgeBlinking = false;
        isFishOnHand = true;
        LevelCore::PickUp(plate.inFridge, plate.onHand);
        P::isSomethingOnHand = true;
        SetColliderEnabled(plate.inFridge, false);
        LevelCore::ConsumeAction();
        isOvenPlateBlinking = true;
    }
    if (isOvenPlateBlinking) {  // 3
        level_.MapPointSet(ovenPlate);
        level_.Highlight(ovenPlate);
        level_.SetHint("Open the Microwave Oven door and keep the plate.");
    }
    // isFishPlateInOven stays true after the plate is taken out, so it means the plate has been
    // put in, not that it is there now.
    if (LevelCore::IsUsed("OvenPlate") && !isFishPlateInOven) {  // 4: into the oven
        isOvenPlateBlinking = false;
        isFishPlateInOven = true;
        SetActive(plate.onHand, false);
        P::isSomethingOnHand = false;
        SetActive(plate.inOven, true);
        // Holds only because isOvenPlateBlinking was lowered above; otherwise step 3 would
        // highlight the turntable again on the next call.
        SetColliderEnabled(ovenPlate, false);
        LevelCore::ConsumeAction();
        level_.SetHint("Close the oven door.");
    }
    // 5: heating, once the door is shut on the plate. One routine per heating: starting one a
    // frame while it runs would pile them up for as long as the door stays closed.
    if (!DoorController::isOvenDoorOpen && isFishPlateInOven && !isWarmingInOven && !heating_)
        level_.StartCoroutine(FoodWarmWaiting());
    // Raised by FoodWarmWaiting rather than by a step above, so the chain pauses here until
    // heating ends.
    if (isFishPlateInOvenBlinking) {  // 6
        level_.Highlight(plate.inOven);
        level_.SetHint(plate.dueHint);
        SetActive(plate.waitingAtTable, true);
    }
    if (LevelCore::IsUsed(plate.inOvenName) && !isFishOnHandAfterHeat) {  // 7: the hot plate
        isFishPlateInOvenBlinking = false;
        isFishOnHandAfterHeat = true;
        // The hot plate reuses the carried object that held the cold one, which is why the tint is
        // applied at this point.
        LevelCore::PickUp(plate.inOven, plate.onHand);
        if (auto* food = RendererOf(plate.hotFood)) food->color = kHotFood;
        P::isSomethingOnHand = true;
        SetColliderEnabled(plate.inOven, false);
        LevelCore::ConsumeAction();
        SetActive(plate.servePoint, true);
        isDiningPointBlinkingForHeatedFood = true;
    }
    if (isDiningPointBlinkingForHeatedFood) {  // 8
        level_.ObjectBlinking(RendererOf(plate.servePoint));
        level_.MapPointSet(plate.servePoint);
    }
    // The fish's serving point also belongs to breakfast, so its name in view proves nothing about
    // this chore. Without the isFishOnHandAfterHeat test, a press there could finish the meal
    // before it was heated.
    if (LevelCore::IsUsed(plate.servePointName) && isFishOnHandAfterHeat &&
        !isHeatedFoodServedOnDiningTable) {  // 9: served
        isHeatedFoodServedOnDiningTable = true;
        LevelCore::Place(plate.onHand, plate.served);
        LevelCore::ConsumeAction();
        P::isSomethingOnHand = false;
        SetActive(plate.servePoint, false);
        level_.SetHint(plate.servedHint);
        isFoodHeatedAndServedSuccess = true;
        level_.TurnOnRewardPanel();
    }
}

// Only the start depends on the door: if it is shut at second 10 and reopened at 12, the food is
// still ready at 16.
Routine OvenWarming::FoodWarmWaiting() {
    heating_ = true;
    level_.SetHint("Food is heating.");
    SetActive(ovenLight, true);
    SetTurntableSpinning(ovenPlate, true);
    co_await WaitForSeconds{kHeatingSeconds};
    SetTurntableSpinning(ovenPlate, false);
    SetActive(ovenLight, false);
    // Takes over from heating_ as the bar to another start: step 5 needs both to be false, and
    // this one stays true for good.
    isWarmingInOven = true;
    isFishPlateInOvenBlinking = true;
    heating_ = false;
}

}  // namespace game
