#pragma once
// The chaos player: plays random but valid player input from a seeded generator, to find the
// places where a level can be stranded. It walks and looks in bursts, jumps, presses the action
// button on whatever the view rests on, drags every draggable thing on screen to random points
// (off the edges too), flicks, rubs, taps any shown button except those that leave the level or
// spend score, pauses and resumes, and looks into the store. Everything it does is a scenario
// step (axes, a button, taps by name, touches) applied through the script driver, the same road
// a script or a recording takes; it reads the game but never writes it. The same seed gives the
// same run on every build.
//
//   ChaosPlayer chaos(engine, driver, seed, 120 * 30);
//   while (!chaos.finished()) { chaos.BeforeFrame(); engine.Frame(...); }

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/run/Script.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class ScriptDriver;

/// A small seeded generator whose numbers are the same on every compiler and library.
class ChaosRandom {
public:
    explicit ChaosRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    /// A float in [lo, hi).
    float Range(float lo, float hi);
    /// An integer in [0, n) (0 when n is 0).
    int Below(int n);

private:
    std::uint64_t state_;
};

class ChaosPlayer {
public:
    ChaosPlayer(engine::Engine& engine, ScriptDriver& driver, std::uint64_t seed, int frames);
    /// Lets go of everything it holds (axes, a finger).
    ~ChaosPlayer();
    ChaosPlayer(const ChaosPlayer&) = delete;
    ChaosPlayer& operator=(const ChaosPlayer&) = delete;

    /// Decides and applies the input of the coming frame.
    void BeforeFrame();
    /// Its frames are over and it has let go of everything.
    bool finished() const { return finished_; }
    /// Hears each action as it starts ("walk ...", "drag Egg3 ...": the first word its kind).
    std::function<void(const std::string&)> onDoing;
    /// Hears each step as it is applied (a recording writes them down as script lines).
    std::function<void(const ScriptStep&)> onStepApplied;

    /// Buttons the chaos player never presses: they leave the level or spend score.
    static bool Forbidden(const std::string& buttonName);

private:
    void Choose();
    /// Holds two axes at a and b for `seconds`, then lets them go.
    void HoldAxes(const char* first, float a, const char* second, float b, float seconds);
    void Walk();
    void Look();
    void Jump();
    void Use();
    bool Drag();
    void Flick();
    void Rub();
    bool TapSomething();
    void Pause();
    void Finish();
    /// Queues `action` for `delay` frames from now.
    void At(int delay, ScriptAction action);
    void Touch(int delay, engine::TouchPhase phase, float x, float y);
    void Say(const std::string& what);
    void Apply(const ScriptAction& action);
    /// The names of the buttons a player could press now, in scene order.
    std::vector<std::string> ShownButtons() const;
    bool Shown(const std::string& name) const;
    /// A finger put down at `p` would press a button the chaos player must not press.
    bool OverForbidden(float x, float y) const;

    struct Pending {
        int frame;
        ScriptAction action;
    };

    engine::Engine& engine_;
    ScriptDriver& driver_;
    ChaosRandom random_;
    int frames_;
    int frame_ = 0;
    int busyUntil_ = 0;  // the frame the current action is over
    bool fingerDown_ = false;
    float fingerX_ = 0.f, fingerY_ = 0.f;
    bool finished_ = false;
    std::vector<Pending> pending_;  // in the order queued; applied when due
};

}  // namespace game
