#pragma once
// Registers every behaviour of the game under the name scene data uses, with its fields and its
// button operations.

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types);

/// Puts every process-wide static of the game back to its start value (tests).
void ResetGameStatics();

}  // namespace game
