#pragma once
// The game's levels, one row per levelIndex: the script a level runs and the parts its scene
// wires, by the ids of shared/LevelParts.h. Everything that differs between levels in the
// level controller's frame, its end and the menus' scene flow is read from here; nothing else
// switches on a levelIndex or spells a level's scene name.
//
//   if (const LevelRow* row = FindLevel(levelIndex); row && row->needsMeters) ...

#include <array>
#include <span>
#include <string_view>

#include "shared/LevelParts.h"
#include "shared/PrefKeys.h"

namespace game {

/// How the baby's hunger meter runs in a level.
enum class BabyCareMode {
    Never,       ///< no baby in this level
    EveryFrame,  ///< before the level's own steps, every frame
    OnceActive,  ///< every frame once the baby is in its cradle (isBabyManagementActive)
};

struct LevelRow {
    int levelIndex;
    std::string_view sceneName;        ///< the level scene in the build list
    std::string_view activeKey;        ///< written 10 when "Next" leads here; empty for level 1
    bool needsMeters;                  ///< the water and food meters and the hand actions run
    BabyCareMode babyCare;             ///< whether and when the baby meter runs
    std::string_view unlockKey;        ///< written 1 at the level's end; empty: unlocks nothing
    bool hasEnd;                       ///< the script reaches a level end (level 6 never does)
    LevelScriptId script;              ///< what runs each frame
    std::span<const LevelPart> parts;  ///< what the scene must wire, past the core
};

namespace level_parts {
using enum LevelPart;
inline constexpr LevelPart kLevel1[] = {Level1Script,         SharedKitchen, SharedBathroom,
                                        BrushTeeth,           HandWash,      VegetableCut,
                                        ToastMaking,          CoffeeMaking,  BreakfastTray,
                                        BreakfastDiningPoint, NeedsMeters,   CleaningProgress};
inline constexpr LevelPart kLevel2[] = {
    Level2Script, SharedKitchen, SharedShower,    Treadmill, Shower,
    FaceWash,     Perfume,       OvenWarming,     OvenFish,  BreakfastDiningPoint,
    NeedsMeters,  BabyCare,      CleaningProgress};
inline constexpr LevelPart kLevel3[] = {Level3Script, SharedBathroom,  SharedShower, HandWash,
                                        Shower,       DvdPlayer,       PhoneMusic,   NeedsMeters,
                                        BabyCare,     CleaningProgress};
inline constexpr LevelPart kLevel4[] = {Level4Script};
inline constexpr LevelPart kLevel5[] = {Level5Script, SharedKitchen,   SharedBathroom, SharedEggs,
                                        HandWash,     OvenWarming,     OvenPizza,      NeedsMeters,
                                        BabyCare,     CleaningProgress};
inline constexpr LevelPart kLevel6[] = {SharedEggs};
}  // namespace level_parts

inline constexpr std::array<LevelRow, 9> kLevelTable{{
    {1, "FullPrototypeLevel01", "", true, BabyCareMode::Never, keys::kLevel02Value, true,
     LevelScriptId::Level1, level_parts::kLevel1},
    {2, "FullPrototypeLevel02_Medical", "Level02Active", true, BabyCareMode::EveryFrame,
     keys::kLevel03Value, true, LevelScriptId::Level2, level_parts::kLevel2},
    {3, "FullPrototypeLevel03", "Level03Active", true, BabyCareMode::EveryFrame,
     keys::kLevel04Value, true, LevelScriptId::Level3, level_parts::kLevel3},
    {4, "FullPrototypeLevel04", "Level04Active", false, BabyCareMode::Never, keys::kLevel05Value,
     true, LevelScriptId::Level4, level_parts::kLevel4},
    {5, "FullPrototypeLevel05_Medical", "Level05Active", true, BabyCareMode::OnceActive, "", true,
     LevelScriptId::Level5, level_parts::kLevel5},
    {6, "FullPrototypeLevel06", "Level06Active", false, BabyCareMode::Never, "", false,
     LevelScriptId::Level6, level_parts::kLevel6},
    {7,
     "FullPrototypeLevel07",
     "Level07Active",
     false,
     BabyCareMode::Never,
     "",
     false,
     LevelScriptId::None,
     {}},
    {8,
     "FullPrototypeLevel08_Medical",
     "Level08Active",
     false,
     BabyCareMode::Never,
     "",
     false,
     LevelScriptId::None,
     {}},
    {9,
     "FullPrototypeLevel09",
     "Level09Active",
     false,
     BabyCareMode::Never,
     "",
     false,
     LevelScriptId::None,
     {}},
}};

/// The row of `levelIndex`, or null for a value outside the table.
constexpr const LevelRow* FindLevel(int levelIndex) {
    for (const LevelRow& row : kLevelTable) {
        if (row.levelIndex == levelIndex) return &row;
    }
    return nullptr;
}

/// The row whose level scene is `sceneName`, or null.
constexpr const LevelRow* FindLevelByScene(std::string_view sceneName) {
    for (const LevelRow& row : kLevelTable) {
        if (row.sceneName == sceneName) return &row;
    }
    return nullptr;
}

static_assert(FindLevel(1)->unlockKey == keys::kLevel02Value);
static_assert(FindLevel(0) == nullptr && FindLevel(10) == nullptr);

}  // namespace game
