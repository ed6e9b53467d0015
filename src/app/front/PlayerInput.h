#pragma once
// Feeds what the window saw of the player into the engine, the same inputs a phone gives: the
// mouse (or each finger) becomes a touch, and keys and a gamepad feed the virtual axes.
//
//   WASD / arrows, left stick      "Horizontal", "Vertical" (sources "keys", "gamepad")
//   right mouse held + move        "Mouse X", "Mouse Y"; the right stick turns the view too
//   Space, gamepad A               the "Jump" button
//   E / Enter, gamepad X           a tap on the shown "ActionButton"
//   Esc, gamepad Start             a tap on the shown "ResumeButton", else on "PauseButton"
//
//   PlayerInput input;
//   input.Feed(window.Input(), window.FramebufferSize(), engine, driver);  // before engine.Frame

#include <initializer_list>

#include <glm/glm.hpp>

#include "app/session/PlayerFrame.h"

namespace engine {
class Engine;
}
namespace engine::window {
struct WindowInput;
}

namespace game {

class ScriptDriver;

/// How keys, mouse and gamepad turn into the game's inputs.
struct PlayerInputSettings {
    float mouseLookPerPixel = 0.1f;   ///< "Mouse X/Y" units per pixel (2 degrees per unit)
    float stickLookPerSecond = 55.f;  ///< "Mouse X/Y" units per second at full right stick
    float stickDeadZone = 0.15f;      ///< gamepad sticks read 0 below this
};

class PlayerInput {
public:
    PlayerInputSettings settings;

    /// Feeds one frame of window input; `framebuffer` is the screen size in pixels. Taps on the
    /// action and pause buttons go through `driver` as real touches. Returns what was fed.
    PlayerFrame Feed(const engine::window::WindowInput& in, glm::ivec2 framebuffer,
                     engine::Engine& engine, ScriptDriver& driver);

private:
    bool padAction_ = false, padPause_ = false;  // gamepad buttons held in the last frame
};

/// A tap on the first of the named UI elements that is shown; its name, or null when none is.
const char* TapFirstShown(ScriptDriver& driver, std::initializer_list<const char*> names);

/// The same input held on for one more game frame: keys, buttons and sticks as they are, no new
/// touches, presses or mouse movement (a display frame may run several game frames).
engine::window::WindowInput HeldOn(const engine::window::WindowInput& in);

}  // namespace game
