/*
 * Claims two live slots on waking, one for the class and one for the interface that menu buttons
 * call through, and gives both up together on destruction. Each press looks up the click source
 * and the music player afresh, so no pointer to either is kept between presses.
 */
#include "menus/ButtonAudioManager.h"

#include "menus/AudioManager.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

engine::LiveInstance<ButtonAudioManager>& ButtonAudioManager::_instance() {
    static engine::LiveInstance<ButtonAudioManager> slot;
    return slot;
}

void ButtonAudioManager::Describe(engine::TypeBuilder<ButtonAudioManager>& type) {
    type.Method("PlayButtonSound", &ButtonAudioManager::PlayButtonSound);
}

void ButtonAudioManager::Awake() {
    if (ButtonAudioManager* live = instance(); live && live != this) {
        engine().Destroy(gameObject());
        return;
    }
    _instance().Set(this, this);
    ButtonSoundCalls::Live().Set(this, this);
}

void ButtonAudioManager::OnDestroy() {
    // A duplicate turned away by Awake holds neither slot, so its end must not empty the live
    // player's.
    if (_instance().Get() != this) return;
    _instance().Clear();
    ButtonSoundCalls::Live().Clear();
}

void ButtonAudioManager::PlayButtonSound() {
    ButtonAudioManager* live = instance();
    engine::AudioSource* click =
        live ? live->gameObject().GetComponent<engine::AudioSource>() : nullptr;
    if (!click) return;
    const AudioManager* music = AudioManager::instance();
    if (music && music->IsPlaying())
        click->Play();
    else
        click->Pause();
}

}  // namespace game
