#pragma once
// Plays the scenes' AudioSource components through an AudioDevice: each source gets a voice
// with its clip, loop and volume; Play, Pause and Stop on the component start, hold and stop the
// voice; a source with playOnAwake starts when it is first seen active; a clip that is not
// looping and has run out leaves its component stopped. Buttons are heard through the game's
// own click source (its button-sound player decides when), never by themselves.
//
//   engine::audio::SceneAudio sceneAudio(device, engine);   // after the engine exists
//   ...every frame, after engine.Frame():
//   sceneAudio.Update();   // also tops up the streamed music's queue
//
// Clips by name: "music" is the household piece, synthesised from its score while it plays (the
// short synthesised loop stands in when the score cannot be read, and the log says why),
// "lullaby" the music box (made when a scene first has it), "click" the button click, and the
// sound effects of music/EffectSynth.h, each made the first time it plays; other names are
// silent (and said once in the log).
//
// A positional source is heard from its object; the listener sits on the head of the camera the
// player sees through. The game decides when effects may sound (SoundEffects); the one-shots it
// lets through come here by PlayAt.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/WeakRef.h"

namespace engine {
class AudioSource;
class Component;
class UiHost;
}  // namespace engine

namespace engine::audio {

class SceneAudio {
public:
    SceneAudio(AudioDevice& device, UiHost& engine,
               const std::string& musicScore = "assets/music/household.json");
    ~SceneAudio();  ///< frees the voices it made
    SceneAudio(const SceneAudio&) = delete;
    SceneAudio& operator=(const SceneAudio&) = delete;

    /// Brings the voices in line with the components of the loaded scenes.
    void Update();

    /// The voice playing `source` (0 when it has none yet).
    SourceId VoiceOf(const AudioSource& source) const;
    /// The clip of that name, made on first use; 0 for a name the game does not make.
    ClipId Clip(const std::string& name);
    int ClicksHeard() const { return clicks_; }  ///< plays of a "click" source so far
    /// Plays of each effect so far, by clip name (sources and one-shots alike).
    const std::map<std::string, int>& EffectsHeard() const { return effectsHeard_; }
    /// Plays the clip `name` once, from `position` when `positional`, else as if at the
    /// listener; returns the voice (0 for a clip the game does not make).
    SourceId PlayAt(const std::string& name, Vec3 position, bool positional, float volume);

private:
    struct Voice {
        WeakRef<Component> component;
        SourceId source{};
        std::string clip;
        int playCount = 0;
        bool playing = false;
        bool awoken = false;  // playOnAwake has been honoured
    };
    void Sync(AudioSource& component, Voice& voice);

    AudioDevice& device_;
    UiHost& engine_;
    ClipId music_{}, lullaby_{}, click_{};
    std::unordered_map<std::string, ClipId> effects_;  // made on first use
    std::unordered_map<const AudioSource*, Voice> voices_;
    int clicks_ = 0;
    std::map<std::string, int> effectsHeard_;
    bool warnedClip_ = false;
};

}  // namespace engine::audio
