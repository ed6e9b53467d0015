#pragma once
// The music player (kept across scene loads) and the button-sound player (one per scene).
// Each becomes the single live instance when none is live.

#include "platform/scene/Behaviour.h"
#include "shared/ManagerCalls.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioManager : public engine::Behaviour, public MusicCalls {
public:
    static engine::LiveInstance<AudioManager>& instance();
    engine::AudioSource* backgroundMusic = nullptr;

    void Awake() override;
    void OnDestroy() override;
    /// Toggles the background music: pauses it when playing, plays it otherwise.
    void BackgroundMusicAction() override;
    void PauseBackgroundMusic() override;
    void PlayBackgroundMusic() override;
};

class ButtonAudioManager : public engine::Behaviour, public ButtonSoundCalls {
public:
    static engine::LiveInstance<ButtonAudioManager>& instance();
    engine::AudioSource* buttonSound = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void PlayButtonSound() override;
};

}  // namespace game
