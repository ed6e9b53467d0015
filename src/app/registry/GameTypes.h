#pragma once
// The game's behaviour types: each registers beside itself (`kTypeName`, `Describe`: its fields,
// button operations and process-wide statics); this list only gathers them.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types);

/// Puts every process-wide static the game's types declare back to its start value (tests).
void ResetGameStatics();

}  // namespace game
