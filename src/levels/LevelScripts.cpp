/*
 * Holds the fixed table that ties a level number to the Level01 member function run as its script
 * and to the names of the chore parts that level uses. FindScript searches the same table that
 * LevelScripts hands out. The stored function is a member pointer, so a caller needs a Level01
 * object to run it.
 */
#include "levels/LevelScripts.h"

#include "levels/Level01.h"

namespace game {

const std::vector<LevelScript>& LevelScripts() {
    // Built on the first call and kept until the program ends, so pointers and references to its
    // rows stay good between calls.
    static const std::vector<LevelScript> scripts = {
        {1,
         &Level01::RunLevel1Script,
         {Level1ScriptFields::kPartName, SharedStepFields::kKitchen, SharedStepFields::kBathroom,
          TimedActivities::kBrushTeeth, TimedActivities::kHandWash, TimedActivities::kVegetableCut,
          ToastMaking::kPartName, CoffeeMaking::kPartName, BreakfastTray::kPartName,
          BreakfastTray::kDiningPoint, NeedsMeters::kPartName, CleaningProgress::kPartName}},
        {2,
         &Level01::RunLevel2Script,
         {Level2ScriptFields::kPartName, SharedStepFields::kKitchen, SharedStepFields::kShower,
          TimedActivities::kTreadmill, TimedActivities::kShower, TimedActivities::kFaceWash,
          TimedActivities::kPerfume, OvenWarming::kPartName, OvenWarming::kFish,
          BreakfastTray::kDiningPoint, NeedsMeters::kPartName, BabyCare::kPartName,
          CleaningProgress::kPartName}},
        {3,
         &Level01::RunLevel3Script,
         {Level3ScriptFields::kPartName, SharedStepFields::kBathroom, SharedStepFields::kShower,
          TimedActivities::kHandWash, TimedActivities::kShower, DvdPlayer::kPartName,
          PhoneMusic::kPartName, NeedsMeters::kPartName, BabyCare::kPartName,
          CleaningProgress::kPartName}},
        {4, &Level01::RunLevel4Script, {Level4ScriptFields::kPartName}},
        {5,
         &Level01::RunLevel5Script,
         {Level5ScriptFields::kPartName, SharedStepFields::kKitchen, SharedStepFields::kBathroom,
          SharedStepFields::kEggs, TimedActivities::kHandWash, OvenWarming::kPartName,
          OvenWarming::kPizza, NeedsMeters::kPartName, BabyCare::kPartName,
          CleaningProgress::kPartName}},
        {6, &Level01::RunLevel6Script, {SharedStepFields::kEggs}},
    };
    return scripts;
}

// Compares row by row, so the lookup does not depend on the order of the rows: 6 gives the last
// row, 7 runs off the end and gives null.
const LevelScript* FindScript(int levelIndex) {
    for (const LevelScript& s : LevelScripts()) {
        if (s.levelIndex == levelIndex) return &s;
    }
    return nullptr;
}

}  // namespace game
