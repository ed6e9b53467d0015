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
    /// action and pause buttons go through `driver` as real touches.
    void Feed(const engine::window::WindowInput& in, glm::ivec2 framebuffer, engine::Engine& engine,
              ScriptDriver& driver);

private:
    bool padAction_ = false, padPause_ = false;  // gamepad buttons held in the last frame
};

/// A tap on the first of the named UI elements that is shown; false when none is.
bool TapFirstShown(ScriptDriver& driver, std::initializer_list<const char*> names);

}  // namespace game
