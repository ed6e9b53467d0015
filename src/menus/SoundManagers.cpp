/*
 * Gives the music player and the button-sound player one slot each for the object in charge, and
 * publishes that object through MusicCalls or ButtonSoundCalls so that callers need only the
 * interface.
 */
#include "menus/SoundManagers.h"

#include "platform/scene/AudioSource.h"

namespace game {

engine::LiveInstance<AudioManager>& AudioManager::instance() {
    static engine::LiveInstance<AudioManager> slot;
    return slot;
}

void AudioManager::Awake() {
    // A later copy stays out of both slots, so the first one keeps receiving the calls until it is
    // destroyed.
    if (instance().Get()) return;
    instance().Set(this, this);
    MusicCalls::Live().Set(this, this);
}

void AudioManager::OnDestroy() {
    // Only the holder clears the slots; without this test, destroying a copy that Awake turned
    // away would unhook the live player.
    if (instance().Get() == this) {
        instance().Clear();
        MusicCalls::Live().Clear();
    }
}

void AudioManager::BackgroundMusicAction() {
    if (!backgroundMusic) return;
    if (backgroundMusic->isPlaying())
        backgroundMusic->Pause();
    else
        backgroundMusic->Play();
}

void AudioManager::PauseBackgroundMusic() {
    if (backgroundMusic) backgroundMusic->Pause();
}

void AudioManager::PlayBackgroundMusic() {
    if (backgroundMusic && !backgroundMusic->isPlaying()) backgroundMusic->Play();
}

engine::LiveInstance<ButtonAudioManager>& ButtonAudioManager::instance() {
    static engine::LiveInstance<ButtonAudioManager> slot;
    return slot;
}

void ButtonAudioManager::Awake() {
    if (instance().Get()) return;
    instance().Set(this, this);
    ButtonSoundCalls::Live().Set(this, this);
}

void ButtonAudioManager::OnDestroy() {
    if (instance().Get() == this) {
        instance().Clear();
        ButtonSoundCalls::Live().Clear();
    }
}

void ButtonAudioManager::PlayButtonSound() {
    if (buttonSound) buttonSound->Play();
}

}  // namespace game
