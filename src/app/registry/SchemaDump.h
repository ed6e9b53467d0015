#pragma once
// The schema dump (`homelife --dump-types`): every registered type with its fields, what each
// holds and whether a level scene must set it, the button operations, and the level table with
// the parts each level uses. The scene generator, the docs and the tests read it instead of the
// C++ source.

#include <nlohmann/json.hpp>

namespace game {

/// The dump of the runtime's and the game's types and of the level table.
nlohmann::json SchemaDump();

}  // namespace game
