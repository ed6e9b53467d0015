#pragma once
// The mother's needs meters' part of Level01: water and food, their bars and indicators, and
// the refill objects; drinking and eating (the player's hand actions) refill them.

#include "level/ChorePart.h"

namespace engine {
class UIBar;
}

namespace game {

class NeedsMeters : protected ChorePart {
public:
    explicit NeedsMeters(LevelCore& level) : ChorePart(level) {}
    static constexpr const char* kPartName = "NeedsMeters";
    static void Describe(engine::PartBuilder<NeedsMeters>& part);

    // Working copies of the saved levels (reloaded every frame); at start, the first values.
    float waterLevel = 534.f;
    float foodLevel = 700.f;

    engine::UIBar* waterLevelSlider = nullptr;  ///< the bar's object is shown by the meter
    engine::UIBar* foodLevelSlider = nullptr;
    engine::GameObject* waterLowLevelIndicator = nullptr;
    engine::GameObject* foodLowLevelIndicator = nullptr;
    engine::GameObject* waterBottleTable = nullptr;
    engine::GameObject* waterInBottle = nullptr;
    engine::GameObject* foodOnTable = nullptr;

    /// Creates the saved meters that do not exist yet with the first values.
    void CreateMissingMeters();
    void WaterLevelProgressBar();
    void FoodLevelProgressBar();
    void HandObjectsAction();
    /// Where the meters do not run: the bars show the stored levels (read, never written).
    void ShowStoredMeters();
    engine::Routine WaterBottleControlTiming();
    engine::Routine FoodControlTiming();
};

}  // namespace game
