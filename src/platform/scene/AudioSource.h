#pragma once
// A sound emitter of the scene. The audio backend plays what these say; headless runs keep
// the state only.

#include <string>

#include "platform/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;  ///< name of a clip the game makes ("music", "lullaby", "click")
    bool loop = false;
    float volume = 1.f;
    bool playOnAwake = false;

    void Play() {
        playing_ = true;
        ++playCount_;
    }
    void Pause() { playing_ = false; }
    /// Goes on from where Pause held it (Play would start the clip from the top).
    void UnPause() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    /// How many times Play was called (the backend starts a new voice for each).
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace engine
