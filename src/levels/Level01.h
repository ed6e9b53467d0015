#pragma once
// The level controller: one per level scene. Each frame it refreshes the score display, runs the
// script of its levelIndex (a fixed chain of guarded steps: hint, destination, arrival, chore,
// reward), then the needs meters, the one-time delayed app-open request and the connectivity
// overlay. What differs between levels comes from the level table (shared/LevelTable.h) and
// the level's script (levels/LevelScripts.h).
//
// Level01 is assembled from the core (level/), the scripts' fields (levels/fields) and one part per
// chore family (activities/), each with its own fields, operations and registration; every field
// and operation keeps its scene name as a member of Level01.

#include "activities/BabyCare.h"
#include "activities/BreakfastTray.h"
#include "activities/CleaningProgress.h"
#include "activities/CoffeeMaking.h"
#include "activities/DvdPlayer.h"
#include "activities/NeedsMeters.h"
#include "activities/OvenWarming.h"
#include "activities/PhoneMusic.h"
#include "activities/TimedActivities.h"
#include "activities/ToastMaking.h"
#include "level/LevelCore.h"
#include "levels/fields/Level1ScriptFields.h"
#include "levels/fields/Level2ScriptFields.h"
#include "levels/fields/Level3ScriptFields.h"
#include "levels/fields/Level4ScriptFields.h"
#include "levels/fields/Level5ScriptFields.h"
#include "levels/fields/SharedStepFields.h"

namespace game {

class Level01 : public LevelCore,
                public SharedStepFields,
                public Level1ScriptFields,
                public Level2ScriptFields,
                public Level3ScriptFields,
                public Level4ScriptFields,
                public Level5ScriptFields,
                public TimedActivities,
                public ToastMaking,
                public CoffeeMaking,
                public BreakfastTray,
                public NeedsMeters,
                public BabyCare,
                public CleaningProgress,
                public OvenWarming,
                public DvdPlayer,
                public PhoneMusic {
public:
    Level01();
    /// Registers the core and every part: the scene names of all of Level01's fields and
    /// button operations.
    static constexpr const char* kTypeName = "Level01";
    static void Describe(engine::TypeBuilder<Level01>& type);

    void Start() override;
    void Update() override;

    // --- level scripts (levels/scripts/Level<N>Script.cpp) ---------------------------------
    void RunLevel1Script();
    void RunLevel2Script();
    void RunLevel3Script();
    void RunLevel4Script();
    void RunLevel5Script();
    void RunLevel6Script();

private:
    void CreateSavedMeters() override;
    void RunLevelScript();
    void BedroomTalkEntry();
    /// The basin tap used: the hand wash starts (levels 3 and 5; levels/scripts/SharedSteps.cpp).
    void HandWashAtTheBasin();
};

}  // namespace game
