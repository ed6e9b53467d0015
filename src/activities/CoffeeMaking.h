#pragma once
// Coffee making's part of Level01: the kettle, the machine, the three jars and the cup.

#include "level/ChorePart.h"

namespace game {

class CoffeeMaking : protected ChorePart {
public:
    explicit CoffeeMaking(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "CoffeeMaking";
    static void Describe(engine::PartBuilder<CoffeeMaking>& part);

    bool isKattleOntableBlinking = true;
    bool isCoffeeMachineBlinking = false;
    bool isSugarPotBlinking = false;
    bool isCoffeePotBlinking = false;
    bool isMilkPotBlinking = false;
    bool isCoffeeMaking = false;  ///< all three added: the machine's next use switches it on
    bool isKattleOnMachineBlinking = false;
    bool isCupBlinking = false;
    bool isCupFull = false;
    bool isCoffeePrepared = false;

    engine::GameObject* kattleOnTable = nullptr;  ///< "KattleOnTable"
    engine::GameObject* kattleOnHand = nullptr;
    engine::GameObject* kattleOnCoffeeMachine = nullptr;  ///< "KattleOnCoffeeMachine"
    engine::GameObject* kattleOnCup = nullptr;
    engine::GameObject* coffeeMachine = nullptr;  ///< first child "CoffeeMachine"
    engine::GameObject* coffeeMakingLight = nullptr;
    engine::GameObject* sugarPotOnTable = nullptr;  ///< "SugarPot"
    engine::GameObject* sugarPotOnCoffeeMachine = nullptr;
    engine::GameObject* coffeePotOnTable = nullptr;  ///< "CoffeePot"
    engine::GameObject* coffeePotOnCoffeeMachine = nullptr;
    engine::GameObject* milkContainerOnTable = nullptr;  ///< "MilkContainer"
    engine::GameObject* milkContainerOnCoffeeMachine = nullptr;
    engine::GameObject* coffeeCup = nullptr;  ///< first child "Cup"
    engine::GameObject* coffeeTexture = nullptr;

    void CoffeeMakingTask();
    engine::Routine SugarPotOnMachineWaiting();
    engine::Routine CoffeePotOnMachineWaiting();
    engine::Routine MilkContainerOnMachineWaiting();
    engine::Routine CoffeeMakingWaitingTime();
    engine::Routine CoffeeOnCupWaiting();
};

}  // namespace game
