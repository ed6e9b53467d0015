/*
 * Passes the set door name to the door controller each time this is enabled; without a controller
 * nothing happens.
 */
#include "player/ShutDoorWhenShown.h"

#include "platform/scene/TypeRegistry.h"

namespace game {

void ShutDoorWhenShown::Describe(engine::TypeBuilder<ShutDoorWhenShown>& type) {
    type.Field("doors", &ShutDoorWhenShown::doors).Field("door", &ShutDoorWhenShown::door);
}

void ShutDoorWhenShown::OnEnable() {
    if (doors) doors->Shut(door);
}

}  // namespace game
