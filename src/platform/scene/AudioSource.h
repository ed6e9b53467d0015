#pragma once
// A sound emitter of the scene. The audio backend plays what these say; headless runs keep
// the state only.
//
// A sound effect (`effect`) follows its object and the game's sound rule (SoundEffects): with
// playOnAwake it starts each time its object is shown and stops when the object is hidden,
// it is heard only while the music plays, and it holds still under a full-screen ad or the
// pause menu (a loop goes on afterwards).

#include <string>

#include "platform/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;  ///< name of a clip the game makes ("music", "lullaby", "click", effects)
    bool loop = false;
    float volume = 1.f;
    bool playOnAwake = false;
    bool effect = false;      ///< a sound effect under the game's sound rule (see above)
    bool positional = false;  ///< heard from where its object is, not as if at the listener
    /// An effect played once from the object when it is hidden after it was shown ("" none).
    std::string endClip;

    void Play() {
        playing_ = true;
        paused_ = false;
        ++playCount_;
    }
    void Pause() {
        paused_ = paused_ || playing_;
        playing_ = false;
    }
    /// Goes on from where Pause held it (Play would start the clip from the top).
    void UnPause() {
        playing_ = true;
        paused_ = false;
    }
    void Stop() { playing_ = paused_ = false; }
    bool isPlaying() const { return playing_; }
    /// Held by Pause: the next UnPause goes on from there.
    bool isPaused() const { return paused_; }
    /// How many times Play was called (the backend starts a new voice for each).
    int playCount() const { return playCount_; }

private:
    friend class SoundEffects;
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
    // Kept by SoundEffects: plays already told, and an effect's own state.
    int toldPlays_ = 0;
    bool shown_ = false;    // its object was live when last looked at
    bool held_ = false;     // paused by the sound rule, to go on when it allows
    bool pending_ = false;  // shown while the rule kept it silent: starts when it allows
    double endsAt_ = 0.0;   // a one-shot effect is over at this unscaled time
};

}  // namespace engine
