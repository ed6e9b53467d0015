#pragma once
// Serving breakfast's part of Level01: cup and plate onto the kitchen tray, the tray onto the
// dining table.

#include "activities/CoffeeMaking.h"
#include "level/ChorePart.h"

namespace game {

class BreakfastTray : protected ChorePart {
public:
    /// Serving needs the coffee: its cup and whether it is full.
    BreakfastTray(LevelCore& level, const CoffeeMaking& coffee)
        : ChorePart(level), coffee_(coffee) {}
    static constexpr const char* kPartName = "BreakfastTray";
    /// The serving point on the dining table, a group of its own: the warm food is served there
    /// too.
    static constexpr const char* kDiningPoint = "BreakfastTray/DiningPoint";
    static void Describe(engine::PartBuilder<BreakfastTray>& part);

    bool isCupBlinkingTrayArrange = true;
    bool isCupPointBlinking = false;
    bool isPlateBlinkingTrayArrange = false;
    bool isPlatePointBlinking = false;
    bool isTrayBlinking = false;
    bool isTrayPointBlinking = false;
    bool isBreakfastServed = false;

    engine::GameObject* cupKitchen = nullptr;
    engine::GameObject* cupOnHand = nullptr;
    engine::GameObject* cupPointOnTray = nullptr;  ///< "CupPointOnTray"
    engine::GameObject* cupOnTray = nullptr;
    engine::GameObject* platekitchen = nullptr;  ///< "BreadPlate"
    engine::GameObject* plateOnHand = nullptr;
    engine::GameObject* platePointOnTray = nullptr;  ///< "PlatePointOnTray"
    engine::GameObject* plateOnTray = nullptr;
    engine::GameObject* trayKitchen = nullptr;  ///< "tray"
    engine::GameObject* trayOnHand = nullptr;
    engine::GameObject* diningTableTrayPoint = nullptr;  ///< "DiningTableTrayPoint"
    engine::GameObject* diningTray = nullptr;
    engine::GameObject* FatherSittlingIdleCharacter = nullptr;

    void ArrangeCoffeeOnTrayAndServeDining();

private:
    const CoffeeMaking& coffee_;
};

}  // namespace game
