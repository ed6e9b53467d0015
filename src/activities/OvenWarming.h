#pragma once
// Warming food in the microwave oven: a plate from the fridge onto the turntable, the door
// closed, six seconds of heating with the light on and the turntable spinning, the hot plate
// out and served. Level 2 serves a fish plate at the dining table, level 5 a pizza at the sofa
// table; the steps are the same and share their flags, so each variant is a group of its own
// props beside the oven's.

#include "level/ChorePart.h"

namespace game {

class OvenWarming : protected ChorePart {
public:
    explicit OvenWarming(LevelCore& level, engine::GameObject*& diningTableTrayPoint)
        : ChorePart(level), diningTableTrayPoint_(diningTableTrayPoint) {}
    static constexpr const char* kPartName = "OvenWarming";
    static constexpr const char* kFish = "OvenWarming/Fish";
    static constexpr const char* kPizza = "OvenWarming/Pizza";
    static void Describe(engine::PartBuilder<OvenWarming>& part);

    // Where the chore stands; shared by both variants.
    bool isFishPlateInFridgeBlinking = true;
    bool isFishOnHand = false;
    bool isOvenPlateBlinking = false;
    bool isFishPlateInOven = false;
    bool isWarmingInOven = false;  ///< heating has finished
    bool isFishPlateInOvenBlinking = false;
    bool isFishOnHandAfterHeat = false;
    bool isDiningPointBlinkingForHeatedFood = false;
    bool isHeatedFoodServedOnDiningTable = false;
    bool isFoodHeatedAndServedSuccess = false;

    engine::GameObject* ovenPlate = nullptr;  ///< the turntable, "OvenPlate"; spins by RotateObject
    engine::GameObject* ovenLight = nullptr;

    // The fish plate of level 2 (served where breakfast is: diningTableTrayPoint).
    engine::GameObject* fishPlateInFridge = nullptr;  ///< "FishPlateInFridge"
    engine::GameObject* fishPlateOnHand = nullptr;
    engine::GameObject* fishPlateInOven = nullptr;  ///< "FishPlateInOven"
    engine::GameObject* fishPlateOnDiningTable = nullptr;
    engine::GameObject* fishOnHandPlate = nullptr;  ///< the food on the carried plate; turns hot

    // The pizza of level 5.
    engine::GameObject* pizzaPlateInFridge = nullptr;  ///< "PizzaPlateInFridge"
    engine::GameObject* pizzaPlateOnHand = nullptr;
    engine::GameObject* pizzaPlateInOven = nullptr;  ///< "PizzaPlateInOven"
    engine::GameObject* sofaTablePoint = nullptr;    ///< "SofaTableServePoint"
    engine::GameObject* pizzaPlateSofaTable = nullptr;
    engine::GameObject* fatherIdleCharacterSofa = nullptr;

    void WarmFoodInOvenFromFridge();
    void WarmFoodInOvenFromFridge2();
    engine::Routine FoodWarmWaiting();

private:
    struct Plate;
    void WarmAndServe(const Plate& plate);

    engine::GameObject*& diningTableTrayPoint_;  // breakfast's serving point, reused here
    bool heating_ = false;                       // a FoodWarmWaiting is running
};

}  // namespace game
