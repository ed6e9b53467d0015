/*
 * Turns one frame of window input into engine touches, axes and buttons, and mirrors it in the
 * PlayerFrame it returns, which GameFront hands to the recorder. Pointer input is queued as
 * touches, keys, mouse look and pad write virtual axes under separate source names, and button
 * taps go through the ScriptDriver. When several game frames are due at once, the first gets the
 * real input and the rest get what HeldOn leaves of it.
 */
#include "app/front/PlayerInput.h"

#include <cmath>

#include "app/run/ScriptDriver.h"
#include "platform/runtime/Engine.h"
#include "platform/window/WindowInput.h"

namespace game {

using engine::window::Key;

namespace {

engine::TouchPhase ToEngine(engine::window::TouchPhase p) {
    switch (p) {
        case engine::window::TouchPhase::Began:
            return engine::TouchPhase::Began;
        case engine::window::TouchPhase::Moved:
            return engine::TouchPhase::Moved;
        case engine::window::TouchPhase::Stationary:
            return engine::TouchPhase::Stationary;
        case engine::window::TouchPhase::Ended:
            return engine::TouchPhase::Ended;
        case engine::window::TouchPhase::Canceled:
            return engine::TouchPhase::Canceled;
    }
    return engine::TouchPhase::Canceled;
}

// A plain cut without rescaling: with a zone of 0.15, 0.14 reads 0 while 0.2 stays 0.2.
float Dead(float v, float zone) {
    return std::abs(v) < zone ? 0.f : v;
}

}  // namespace

// An empty string from Tap means the tap went through, so the order of the names is their
// priority. The result is one of the caller's own pointers.
const char* TapFirstShown(ScriptDriver& driver, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (driver.Tap(name).empty()) return name;
    }
    return nullptr;
}

// Starts from a default input and copies only lasting state, so a field added to WindowInput is
// dropped here until it is copied too. Repeating mouseDelta over three due frames would turn the
// view three times as far.
engine::window::WindowInput HeldOn(const engine::window::WindowInput& in) {
    engine::window::WindowInput held;
    held.keysHeld = in.keysHeld;
    held.rightMouseHeld = in.rightMouseHeld;
    held.mousePosition = in.mousePosition;
    held.gamepad = in.gamepad;
    return held;
}

PlayerFrame PlayerInput::Feed(const engine::window::WindowInput& in, glm::ivec2 framebuffer,
                              engine::Engine& engine, ScriptDriver& driver) {
    engine::Input& input = engine.Input();
    const float height = static_cast<float>(framebuffer.y);
    PlayerFrame fed;

    // Touches: the window counts pixels from the top, the game from the bottom.
    for (const engine::window::Touch& t : in.touches) {
        if (t.phase == engine::window::TouchPhase::Stationary) continue;  // the engine keeps them
        // With a framebuffer 720 high, a touch at y 100 reaches the game at y 620.
        const engine::TouchEvent e{t.id, ToEngine(t.phase), {t.position.x, height - t.position.y}};
        input.QueueTouch(e);
        fed.touches.push_back(e);
    }
    // Engine and record get the same value from one call, so an axis set through here cannot
    // differ between them.
    const auto setAxis = [&](const char* source, const char* axis, float value) {
        input.SetAxis(source, axis, value);
        fed.axes[axis][source] = value;
    };

    // Opposite keys cancel to 0, and holding both D and Right still gives 1, not 2.
    const auto axis = [&](Key plus, Key plusToo, Key minus, Key minusToo) {
        return (in.Held(plus) || in.Held(plusToo) ? 1.f : 0.f) -
               (in.Held(minus) || in.Held(minusToo) ? 1.f : 0.f);
    };
    setAxis("keys", "Horizontal", axis(Key::D, Key::Right, Key::A, Key::Left));
    setAxis("keys", "Vertical", axis(Key::W, Key::Up, Key::S, Key::Down));
    input.SetButtonHeld("keys", "Jump", in.Held(Key::Space));
    // Look axes are set per source for the coming frame (the engine clears this-frame values
    // when the frame begins), and back to 0 when the mouse rests.
    const glm::vec2 mouse = in.rightMouseHeld ? in.mouseDelta : glm::vec2(0.f);
    setAxis("mouse", "Mouse X", mouse.x * settings.mouseLookPerPixel);
    setAxis("mouse", "Mouse Y", -mouse.y * settings.mouseLookPerPixel);

    const engine::window::GamepadState& pad = in.gamepad;
    const float zone = settings.stickDeadZone;
    // A missing pad still writes 0, which replaces the last stick value after an unplug.
    setAxis("gamepad", "Horizontal", pad.connected ? Dead(pad.axes[0], zone) : 0.f);
    setAxis("gamepad", "Vertical", pad.connected ? -Dead(pad.axes[1], zone) : 0.f);
    input.SetButtonHeld("gamepad", "Jump", pad.connected && pad.buttons[0]);
    // A stick gives a rate, so it is scaled by the frame's length: 55 per second over 1/30 s is
    // about 1.83 units. The mouse delta is already a distance and needs no time.
    const float perFrame = settings.stickLookPerSecond * engine.Time().unscaledDeltaTime();
    setAxis("gamepad", "Mouse X", pad.connected ? Dead(pad.axes[2], zone) * perFrame : 0.f);
    setAxis("gamepad", "Mouse Y", pad.connected ? -Dead(pad.axes[3], zone) * perFrame : 0.f);
    const bool padAction = pad.connected && pad.buttons[2];
    const bool padPause = pad.connected && pad.buttons[7];

    fed.jumpHeld = in.Held(Key::Space) || (pad.connected && pad.buttons[0]);
    const auto tap = [&](std::initializer_list<const char*> names) {
        if (const char* name = TapFirstShown(driver, names)) fed.taps.emplace_back(name);
    };
    // Keys arrive as presses but pad buttons only as held, so a pad press is found by comparing
    // with the previous call.
    if (in.Pressed(Key::E) || in.Pressed(Key::Enter) || (padAction && !padAction_))
        tap({"ActionButton"});
    if (in.Pressed(Key::Escape) || (padPause && !padPause_)) tap({"ResumeButton", "PauseButton"});
    padAction_ = padAction;
    padPause_ = padPause;
    return fed;
}

}  // namespace game
