#pragma once
// The names by which a level's row says what it runs: its script and the chore parts whose
// scene references its scene must set (the level controller's core is always among them).
// levels/ turns each id into the script to call and the part's name in the registry.

#include <cstdint>

namespace game {

/// The script a level runs each frame; None runs nothing.
enum class LevelScriptId : std::uint8_t { None, Level1, Level2, Level3, Level4, Level5, Level6 };

/// A part, or one variant of a part, of the level controller.
enum class LevelPart : std::uint8_t {
    Level1Script,
    Level2Script,
    Level3Script,
    Level4Script,
    Level5Script,
    SharedKitchen,
    SharedBathroom,
    SharedShower,
    SharedEggs,
    BrushTeeth,
    HandWash,
    VegetableCut,
    Treadmill,
    Shower,
    FaceWash,
    Perfume,
    ToastMaking,
    CoffeeMaking,
    BreakfastTray,
    BreakfastDiningPoint,
    OvenWarming,
    OvenFish,
    OvenPizza,
    NeedsMeters,
    BabyCare,
    CleaningProgress,
    DvdPlayer,
    PhoneMusic,
};

}  // namespace game
