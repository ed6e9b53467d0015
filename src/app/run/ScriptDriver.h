#pragma once
// Applies scenario steps to a running engine through the inputs a player has: axes, buttons,
// real touches on UI elements and on objects, plus the two test conveniences (teleport, aim).
// It is the one way in for scripted input (a script, a recording, a generator of random
// input): what it feeds meets the engine's focus like a player's input, so a full-screen ad or
// overlay takes it just the same (docs/headless.md, "Input, time and the overlays").

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/run/Script.h"
#include "platform/math/Math.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class ScriptDriver {
public:
    explicit ScriptDriver(engine::Engine& engine) : engine_(engine) {}

    /// Applies one step now; returns "" or the error that ends the run.
    std::string Apply(const ScriptStep& step);
    /// Feeds the touches of gestures in progress; call before each frame.
    void BeforeFrame();
    /// Messages about actions that are not available yet (reported once each).
    std::function<void(const std::string&)> onNotice;
    /// The script's autoplay action: the runner starts or stops the bot.
    std::function<void(bool)> onAutoplay;

    /// True while a gesture (a tap, a drag, a rub) is still under way.
    bool busy() const { return !gestures_.empty(); }
    /// The camera a player's touches go through now (the active full-screen camera of highest
    /// depth).
    engine::Camera* ViewCamera() const;
    /// Puts a finger on `from` and carries it to the screen point of `target` (re-read each frame)
    /// over `seconds`, rests, then lifts it.
    void DragTo(engine::GameObject& from, engine::Camera& cam,
                std::function<std::optional<engine::Vec3>()> target, float seconds);
    /// Zigzags a finger across the object's screen rectangle for `seconds`.
    void RubAcross(engine::GameObject& object, engine::Camera& cam, float seconds);
    /// A press and release at the centre of a shown UI element; "" or why not. While a
    /// full-screen ad is up, kAdCloseButton and kAdSkipButton name its buttons.
    std::string Tap(const std::string& name);
    static constexpr const char* kAdCloseButton = "AdCloseButton";
    static constexpr const char* kAdSkipButton = "AdSkipButton";

private:
    std::optional<engine::Vec2> AdButtonCenter(const std::string& name) const;
    std::string TapAt(engine::Vec2 at);
    engine::GameObject* FindObject(const std::string& name) const;
    std::string Drag(const ScriptDrag& drag);
    std::string Rub(const ScriptRub& rub);
    std::string Teleport(const std::string& name);
    std::string Aim(const std::string& name);

    engine::Engine& engine_;
    /// Each gesture feeds its touches frame by frame and returns false when it has ended.
    std::vector<std::function<bool()>> gestures_;
    int nextFinger_ = 100;  // fingers of scripted gestures, apart from raw script touches
};

/// World point to aim at or grab an object by: its collider's centre if it has one.
engine::Vec3 ObjectCenter(const engine::GameObject& object);

}  // namespace game
