#pragma once
// The game's sound rule and the starts of its sounds. Effects (the running tap, a door, a
// footstep, the reward's gems) are heard only while the background music plays, so the music
// toggle switches them too; a full-screen ad (the app-open one as well) and the pause menu hold
// them silent, and a looping effect goes on where it was once they are gone. The same rule
// holds for the phone's vibration.
//
// Effects come from two places: AudioSources marked `effect` on scene objects (a chore's
// running water: it plays while its object is shown) and one-shots the game's behaviours ask
// for (a door, a step). Every sound that starts, the music's and the click's too, is told to
// the listeners: the headless trace names it, the sound backend plays the one-shots.
//
//   engine().Sounds().PlayAt("door_open", *door);   // heard from the door, when allowed
//   engine.Sounds().onStarted.push_back([](const SoundStart& s) { ... });

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/WeakRef.h"

namespace engine {

class AudioSource;
class Component;
class Engine;
class GameObject;

/// A sound that has just started.
struct SoundStart {
    std::string clip;
    std::string object;  ///< the name of the object it comes from
    Vec3 position{0.f};  ///< where that object is
    bool positional = false;
    float volume = 1.f;
    /// The source that plays it, or null for a one-shot the backend plays by itself.
    const AudioSource* source = nullptr;
};

class SoundEffects {
public:
    explicit SoundEffects(Engine& engine) : engine_(engine) {}

    /// Whether effects may sound now: the music plays, no full-screen ad is up, the game is not
    /// paused.
    bool Allowed() const;
    /// A one-shot effect heard from `at`; false (and nothing told) when the rule holds it.
    bool PlayAt(const std::string& clip, const GameObject& at, float volume = 1.f);
    /// A one-shot heard as if at the listener (a reward, the level's end), named after `from`.
    bool Play(const std::string& clip, const GameObject& from, float volume = 1.f);
    /// A short vibration where the device has one; false when the rule holds it.
    bool Vibrate(int milliseconds);

    /// After each frame: effect sources follow their objects and the rule, rubbed surfaces
    /// sound, and every start of the frame is told.
    void Update();
    /// A scene has started: its sources are looked up again, and the effects it shows from
    /// its start are taken as already heard.
    void ScenesChanged();

    std::vector<std::function<void(const SoundStart&)>> onStarted;
    std::vector<std::function<void(int milliseconds)>> onVibrate;

private:
    bool MusicPlaying() const;
    void Tell(const SoundStart& start);
    void FollowRule(AudioSource& source, bool live, bool allowed);
    void Refresh();

    Engine& engine_;
    std::vector<WeakRef<Component>> sources_, rubbed_;
    std::vector<int> dabsHeard_;
    std::vector<double> lastRub_;
    bool dirty_ = true;
};

}  // namespace engine
