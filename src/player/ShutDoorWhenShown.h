#pragma once
#include <string>

#include "platform/scene/Behaviour.h"
#include "player/DoorController.h"

namespace game {

/// On a chore that needs a door shut (the fridge's dirt is rubbed on the closed door): when the
/// chore shows, the door swings shut if the player left it open, so the chore's camera finds
/// its surface where it should be.
class ShutDoorWhenShown : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ShutDoorWhenShown";
    static void Describe(engine::TypeBuilder<ShutDoorWhenShown>& type);
    DoorController* doors = nullptr;
    std::string door = "FRIDGE";  ///< the door's view name

    void OnEnable() override;
};

}  // namespace game
