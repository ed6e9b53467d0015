#include "levels/Level01.h"

#include <string>

#include "levels/LevelScripts.h"
#include "shared/LevelTable.h"

namespace game {

// The core is the first base, so it exists before the parts take a reference to it.
Level01::Level01()
    : TimedActivities(static_cast<LevelCore&>(*this)),
      ToastMaking(static_cast<LevelCore&>(*this)),
      CoffeeMaking(static_cast<LevelCore&>(*this)),
      BreakfastTray(static_cast<LevelCore&>(*this), static_cast<CoffeeMaking&>(*this)),
      NeedsMeters(static_cast<LevelCore&>(*this)),
      BabyCare(static_cast<LevelCore&>(*this)),
      CleaningProgress(static_cast<LevelCore&>(*this)),
      OvenWarming(static_cast<LevelCore&>(*this), diningTableTrayPoint),
      DvdPlayer(static_cast<LevelCore&>(*this)),
      PhoneMusic(static_cast<LevelCore&>(*this)) {}

void Level01::Describe(engine::TypeBuilder<Level01>& type) {
    type.Part<LevelCore>()
        .Part<SharedStepFields>()
        .Part<Level1ScriptFields>()
        .Part<Level2ScriptFields>()
        .Part<Level3ScriptFields>()
        .Part<Level4ScriptFields>()
        .Part<Level5ScriptFields>()
        .Part<TimedActivities>()
        .Part<ToastMaking>()
        .Part<CoffeeMaking>()
        .Part<BreakfastTray>()
        .Part<NeedsMeters>()
        .Part<BabyCare>()
        .Part<CleaningProgress>()
        .Part<OvenWarming>()
        .Part<DvdPlayer>()
        .Part<PhoneMusic>()
        .ActiveParts(
            // A level scene (a row of the level table) must wire the core and what its script
            // uses; a test room with another levelIndex runs no script and needs nothing.
            [](const Level01& level) {
                const LevelRow* row = FindLevel(level.levelIndex);
                return row ? PartNames(*row) : std::vector<std::string>{};
            },
            [](const Level01& level) { return "level " + std::to_string(level.levelIndex); });
}

void Level01::Start() {
    StartUp();
}

void Level01::CreateSavedMeters() {
    NeedsMeters::CreateMissingMeters();
    BabyCare::CreateMissingMeter();
}

void Level01::Update() {
    // 1. Score display.
    RefreshScoreDisplay();
    // 2. The level's script, after the baby's meter where the level has a baby.
    RunLevelScript();
    // 3. Needs meters, in the levels that have them.
    const LevelRow* row = Row();
    if (row && row->needsMeters) {
        WaterLevelProgressBar();
        FoodLevelProgressBar();
        HandObjectsAction();
    } else {
        ShowStoredMeters();
    }
    // 4. The delayed app-open ad, once per process.
    RequestAppOpenOnce();
    // 5. Connectivity overlay.
    UpdateConnectivityOverlay();
}

void Level01::RunLevelScript() {
    const LevelRow* row = Row();
    const LevelScriptRun run = row ? ScriptRun(row->script) : nullptr;
    if (!run) return;  // any other value runs no script
    const bool babyCared = row->babyCare == BabyCareMode::EveryFrame ||
                           (row->babyCare == BabyCareMode::OnceActive && isBabyManagementActive);
    if (babyCared)
        BabyManagement();
    else
        ShowStoredMeter();
    (this->*run)();
}

}  // namespace game
