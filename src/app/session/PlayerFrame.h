#pragma once
// What the player did in one game frame, as a front fed it to the engine: the touches, each
// virtual axis per input source, the jump button, and the UI elements a key or gamepad button
// tapped. A recording writes these down.

#include <map>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace game {

struct PlayerFrame {
    std::vector<engine::TouchEvent> touches;
    /// axis -> source -> value; the sources sort as the engine adds them up.
    std::map<std::string, std::map<std::string, float>> axes;
    bool jumpHeld = false;  ///< by any of the player's sources
    std::vector<std::string> taps;
};

}  // namespace game
