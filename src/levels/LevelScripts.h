#pragma once
// What the ids of the level table (shared/LevelTable.h, shared/LevelParts.h) stand for here:
// the script a level runs and the registry names of the parts its scene must wire.

#include <string>
#include <string_view>
#include <vector>

#include "shared/LevelParts.h"

namespace game {

class Level01;
struct LevelRow;

using LevelScriptRun = void (Level01::*)();

/// The member that runs script `id`, or null for LevelScriptId::None.
LevelScriptRun ScriptRun(LevelScriptId id);
/// The registry name of `part` (a kPartName, or a variant's name).
std::string_view PartName(LevelPart part);
/// The names of the parts the scene of `row` must wire: the core first, then the row's parts.
std::vector<std::string> PartNames(const LevelRow& row);

}  // namespace game
