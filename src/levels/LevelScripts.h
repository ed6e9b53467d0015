#pragma once
// Which script each level runs and which chore parts it uses. A level's parts are the ones
// whose scene references its scene must set; the level table (shared/LevelTable.h) says the
// rest (scene name, meters, baby, unlock, end).

#include <string_view>
#include <vector>

namespace game {

class Level01;

struct LevelScript {
    int levelIndex;
    void (Level01::*run)();
    std::vector<std::string_view> parts;  ///< part names (kPartName), the core not included
};

/// The script of `levelIndex`, or null for a level without one.
const LevelScript* FindScript(int levelIndex);
/// Every level's script, by levelIndex.
const std::vector<LevelScript>& LevelScripts();

}  // namespace game
