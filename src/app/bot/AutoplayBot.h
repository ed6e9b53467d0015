#pragma once
// The autoplay bot: plays a level through the inputs a player has. Each frame it looks at what a
// player would see - the panels and buttons shown, the marked destination, the blinking object,
// the loose things to carry, the dirty surface - and answers with a thumb on the movement and
// look axes, a tap, a drag or a rub. It reads the game but never writes a game flag or calls a
// chore.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/FirstSeenMap.h"
#include "app/bot/Navigator.h"
#include "app/bot/SceneIndex.h"
#include "platform/math/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class Level01;
class RigidbodyFirstPersonController;
class ScriptDriver;

class AutoplayBot {
public:
    AutoplayBot(engine::Engine& engine, ScriptDriver& driver);
    /// Lets go of every input the bot holds: a stopped bot leaves the player standing still.
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    /// Past a level's end: true goes on with "Next" and through the menus to the following
    /// level, as long as the build has one; false stops at the level end.
    bool playOn = false;

    /// Decides and feeds the inputs of the coming frame.
    void BeforeFrame();
    /// Nothing more to play: the level has ended (or, playing on, no further level is built).
    bool finished() const { return finished_; }
    /// What the bot is doing, for the trace ("go KitchenPoint", "use ToothPaste", ...).
    const std::string& doing() const { return doing_; }
    /// Hears each change of what the bot is doing.
    std::function<void(const std::string&)> onDoing;

private:
    void Idle();
    /// Forgets what belonged to the scene that has gone.
    void ForgetScene();
    /// The title screen, the main menu and the level menu, by taps.
    bool Menus();
    bool LevelEnd(Level01& level);
    bool TapShown(const std::string& name);
    bool TapPanels(Level01& level);
    bool Rub(RigidbodyFirstPersonController* player);
    bool Drag(RigidbodyFirstPersonController* player);
    bool Use(RigidbodyFirstPersonController& player);
    /// Walks up to `target`, looks at it and presses the action button once the view names it.
    void Operate(RigidbodyFirstPersonController& player, engine::GameObject& target);
    /// Shuts the oven door on a plate that waits for it to heat.
    bool CloseDoor(RigidbodyFirstPersonController& player, Level01& level);
    /// Takes what the level asks for when it does not blink (the clinic's appointment card).
    bool TakeAsked(RigidbodyFirstPersonController& player, Level01& level);
    bool FeedBaby(RigidbodyFirstPersonController& player, Level01& level);
    bool TapButtonIn(const engine::GameObject& panel, const std::string& doing);
    bool Go(RigidbodyFirstPersonController& player);
    /// Walks toward `target`; true once within `radius` (horizontally).
    bool WalkTo(RigidbodyFirstPersonController& player, engine::Vec3 target, float radius);
    /// Turns the view toward `target`; true once it looks at it within a few degrees.
    bool LookAt(RigidbodyFirstPersonController& player, engine::Vec3 target);
    void SetDoing(std::string what);
    void WatchBlinking();

    engine::Engine& engine_;
    ScriptDriver& driver_;
    Navigator navigator_;
    SceneIndex index_;
    bool finished_ = false;
    int wait_ = 0;
    // Scene loads the engine has reported, and how many of them the bot has seen.
    std::shared_ptr<int> sceneLoads_ = std::make_shared<int>(0);
    int seenLoads_ = 0;
    int nextLevel_ = 1;    // the level the level menu should open next
    int endFrames_ = -1;   // frames since "Next" was pressed at a level end (-1: not yet)
    int nextPresses_ = 0;  // presses of "Next" at this level end
    std::string doing_;
    // Walking.
    std::vector<engine::Vec3> route_;
    engine::Vec3 routeGoal_{1e9f};
    int routeAge_ = 0;
    engine::Vec3 lastPos_{0.f};
    int stillFrames_ = 0;
    int unstick_ = 0;
    float unstickSide_ = 1.f;
    engine::Vec3 lastStuck_{1e9f};  // where the last side-step began
    // Blinking objects: the frame each renderer's colour last changed.
    FirstSeenMap<const engine::GameObject*, std::pair<engine::Vec4, long>> colours_;
    std::vector<std::pair<engine::Vec4, long>*> colourSlots_;  // colours_' entry of each renderer
    long colourGeneration_ = -1;  // the index gathering colours_ was built from
    long frame_ = 0;
    FirstSeenMap<const engine::GameObject*, int> dragTries_;
    // Where the bot last took each thing from, and how often it tried again after giving up
    // because the thing had moved on meanwhile (a thing that strays out of reach comes back).
    FirstSeenMap<const engine::GameObject*, std::pair<engine::Vec3, int>> dragFrom_;
    const engine::GameObject* aimObject_ = nullptr;
    int aimFrames_ = 0;
    int side_ = 0;  // 0: from wherever it stands; then the sides of the thing in turn
    int sideFrames_ = 0;
    int closeFrames_ = 0;  // frames within reach of the thing, whether or not the way is clear
    engine::Vec3 sideStand_{0.f};
    int listened_ = 0;  // frames the music panel has been up
};

}  // namespace game
