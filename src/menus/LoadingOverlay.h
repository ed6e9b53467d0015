#pragma once
// Going to another scene behind the full-screen loading overlay, as the menus do.

#include <string>

#include "platform/time/Routine.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace game {

/// Shows `overlay`, waits `seconds` of game time (standing still while the game is paused),
/// then loads `sceneName`. A load the build list refuses hides the overlay again, so the player
/// is never left in front of it. The routine belongs to `owner`.
engine::Routine LoadBehindOverlay(engine::Behaviour& owner, engine::GameObject* overlay,
                                  std::string sceneName, float seconds);

/// Whether the build list holds `sceneName`.
bool IsBuilt(const engine::Behaviour& anyBehaviour, const std::string& sceneName);

}  // namespace game
