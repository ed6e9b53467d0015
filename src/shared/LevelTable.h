#pragma once
// The game's levels, one row per levelIndex. Everything that differs between levels in the
// level controller's frame, its end and the menus' scene flow is read from here; nothing else
// switches on a levelIndex or spells a level's scene name.
//
//   if (const LevelRow* row = FindLevel(levelIndex); row && row->needsMeters) ...

#include <array>
#include <string_view>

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
    std::string_view sceneName;  ///< the level scene in the build list
    std::string_view activeKey;  ///< written 10 when "Next" leads here; empty for level 1
    bool needsMeters;            ///< the water and food meters and the hand actions run
    BabyCareMode babyCare;       ///< whether and when the baby meter runs
    std::string_view unlockKey;  ///< written 1 at the level's end; empty: unlocks nothing
    bool hasEnd;                 ///< the script reaches a level end (level 6 never does)
};

inline constexpr std::array<LevelRow, 9> kLevelTable{{
    {1, "FullPrototypeLevel01", "", true, BabyCareMode::Never, keys::kLevel02Value, true},
    {2, "FullPrototypeLevel02_Medical", "Level02Active", true, BabyCareMode::EveryFrame,
     keys::kLevel03Value, true},
    {3, "FullPrototypeLevel03", "Level03Active", true, BabyCareMode::EveryFrame,
     keys::kLevel04Value, true},
    {4, "FullPrototypeLevel04", "Level04Active", false, BabyCareMode::Never, keys::kLevel05Value,
     true},
    {5, "FullPrototypeLevel05_Medical", "Level05Active", true, BabyCareMode::OnceActive, "", true},
    {6, "FullPrototypeLevel06", "Level06Active", false, BabyCareMode::Never, "", false},
    {7, "FullPrototypeLevel07", "Level07Active", false, BabyCareMode::Never, "", false},
    {8, "FullPrototypeLevel08_Medical", "Level08Active", false, BabyCareMode::Never, "", false},
    {9, "FullPrototypeLevel09", "Level09Active", false, BabyCareMode::Never, "", false},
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
