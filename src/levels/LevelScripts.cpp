/*
 * Translates the ids of the level table into things Level01 can use: a script id becomes a pointer
 * to a member function, a part id becomes a registry name. Level01::RunLevelScript looks up the
 * pointer on each update and calls it on itself, while the callback given to ActiveParts in
 * Level01::Describe gets its list from PartNames. Nothing is stored here, so the results depend on
 * the arguments alone.
 */
#include "levels/LevelScripts.h"

#include "levels/Level01.h"
#include "shared/LevelTable.h"

namespace game {

// The pointer is not bound to an object: the caller supplies the Level01, as in `(this->*run)()`,
// and must test for null first, since calling through a null member pointer is undefined.
LevelScriptRun ScriptRun(LevelScriptId id) {
    switch (id) {
        case LevelScriptId::None:
            return nullptr;
        case LevelScriptId::Level1:
            return &Level01::RunLevel1Script;
        case LevelScriptId::Level2:
            return &Level01::RunLevel2Script;
        case LevelScriptId::Level3:
            return &Level01::RunLevel3Script;
        case LevelScriptId::Level4:
            return &Level01::RunLevel4Script;
        case LevelScriptId::Level5:
            return &Level01::RunLevel5Script;
        case LevelScriptId::Level6:
            return &Level01::RunLevel6Script;
    }
    // Reached only by an id without a case above; the caller then treats it like None.
    return nullptr;
}

std::string_view PartName(LevelPart part) {
    switch (part) {
        case LevelPart::Level1Script:
            return Level1ScriptFields::kPartName;
        case LevelPart::Level2Script:
            return Level2ScriptFields::kPartName;
        case LevelPart::Level3Script:
            return Level3ScriptFields::kPartName;
        case LevelPart::Level4Script:
            return Level4ScriptFields::kPartName;
        case LevelPart::Level5Script:
            return Level5ScriptFields::kPartName;
        // The shared steps are named by group, so a row can ask for "SharedSteps/Kitchen" without
        // also requiring the shower's fields.
        case LevelPart::SharedKitchen:
            return SharedStepFields::kKitchen;
        case LevelPart::SharedBathroom:
            return SharedStepFields::kBathroom;
        case LevelPart::SharedShower:
            return SharedStepFields::kShower;
        case LevelPart::SharedEggs:
            return SharedStepFields::kEggs;
        case LevelPart::BrushTeeth:
            return TimedActivities::kBrushTeeth;
        case LevelPart::HandWash:
            return TimedActivities::kHandWash;
        case LevelPart::VegetableCut:
            return TimedActivities::kVegetableCut;
        case LevelPart::Treadmill:
            return TimedActivities::kTreadmill;
        case LevelPart::Shower:
            return TimedActivities::kShower;
        case LevelPart::FaceWash:
            return TimedActivities::kFaceWash;
        case LevelPart::Perfume:
            return TimedActivities::kPerfume;
        case LevelPart::ToastMaking:
            return ToastMaking::kPartName;
        case LevelPart::CoffeeMaking:
            return CoffeeMaking::kPartName;
        case LevelPart::BreakfastTray:
            return BreakfastTray::kPartName;
        case LevelPart::BreakfastDiningPoint:
            return BreakfastTray::kDiningPoint;
        case LevelPart::OvenWarming:
            return OvenWarming::kPartName;
        case LevelPart::OvenFish:
            return OvenWarming::kFish;
        case LevelPart::OvenPizza:
            return OvenWarming::kPizza;
        case LevelPart::NeedsMeters:
            return NeedsMeters::kPartName;
        case LevelPart::BabyCare:
            return BabyCare::kPartName;
        case LevelPart::CleaningProgress:
            return CleaningProgress::kPartName;
        case LevelPart::DvdPlayer:
            return DvdPlayer::kPartName;
        case LevelPart::PhoneMusic:
            return PhoneMusic::kPartName;
    }
    // An id without a case gives an empty view, which PartNames would still add to its list as an
    // empty name.
    return {};
}

// A row listing Level1Script and SharedEggs gives the core's name, "Level1Script" and
// "SharedSteps/Eggs". Row order and duplicates are kept.
std::vector<std::string> PartNames(const LevelRow& row) {
    std::vector<std::string> names{LevelCore::kPartName};
    // The conversion from string_view to string is explicit, so emplace_back works where push_back
    // would not compile.
    for (LevelPart part : row.parts)
        names.emplace_back(PartName(part));
    return names;
}

}  // namespace game
