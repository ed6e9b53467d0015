#include "levels/LevelScripts.h"

#include "levels/Level01.h"

namespace game {

const std::vector<LevelScript>& LevelScripts() {
    static const std::vector<LevelScript> scripts = {
        {1,
         &Level01::RunLevel1Script,
         {Level1ScriptFields::kPartName, TimedActivities::kBrushTeeth, TimedActivities::kHandWash,
          TimedActivities::kVegetableCut, ToastMaking::kPartName, CoffeeMaking::kPartName,
          BreakfastTray::kPartName, NeedsMeters::kPartName, CleaningProgress::kPartName}},
    };
    return scripts;
}

const LevelScript* FindScript(int levelIndex) {
    for (const LevelScript& s : LevelScripts()) {
        if (s.levelIndex == levelIndex) return &s;
    }
    return nullptr;
}

}  // namespace game
