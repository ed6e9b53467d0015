#pragma once
// What the window saw of the player since the last frame: touches (the mouse is finger 0),
// keys, the right mouse button for mouse-look, and a gamepad.

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine::window {

/// The life of a finger, one phase per frame: Began, then Moved or Stationary, then Ended.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are framebuffer pixels, origin top-left, y down.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};  ///< movement since the last frame
};

/// The keys the game reads.
enum class Key : std::uint8_t { W, A, S, D, Up, Down, Left, Right, E, Enter, Space, Escape, Count };
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

/// A gamepad in the standard layout (axes: left x, left y, right x, right y, left trigger,
/// right trigger; buttons: A, B, X, Y, LB, RB, Back, Start, Guide, LS, RS, Up, Right, Down, Left).
struct GamepadState {
    bool connected = false;
    std::array<float, 6> axes{};
    std::array<bool, 15> buttons{};
};

/// Everything of one frame.
struct WindowInput {
    std::vector<Touch> touches;
    std::array<bool, kKeyCount> keysHeld{};
    std::array<bool, kKeyCount> keysPressed{};  ///< went down since the last frame
    bool rightMouseHeld = false;
    glm::vec2 mouseDelta{0.f};     ///< pixels moved since the last frame
    glm::vec2 mousePosition{0.f};  ///< framebuffer pixels
    GamepadState gamepad;

    bool Held(Key k) const { return keysHeld[static_cast<int>(k)]; }
    bool Pressed(Key k) const { return keysPressed[static_cast<int>(k)]; }
};

}  // namespace engine::window
