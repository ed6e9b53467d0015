/*
 * Keeps one background music player alive across scene changes and lets callers toggle, pause or
 * resume it. The first instance to wake registers itself in two live slots, and a later one
 * destroys its own object. Start then makes the survivor's tree persistent. The toggle, play and
 * pause calls act on the registered instance, so a call made through a duplicate still reaches the
 * music that is running.
 */
#include "menus/AudioManager.h"

#include "platform/runtime/Engine.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

engine::LiveInstance<AudioManager>& AudioManager::_instance() {
    static engine::LiveInstance<AudioManager> slot;
    return slot;
}

void AudioManager::Describe(engine::TypeBuilder<AudioManager>& type) {
    type.Method("BackgroundMusicAction", &AudioManager::BackgroundMusicAction);
}

void AudioManager::Awake() {
    if (AudioManager* live = instance(); live && live != this) {
        engine().Destroy(gameObject());
        return;
    }
    _instance().Set(this, this);
    MusicCalls::Live().Set(this, this);
}

void AudioManager::Start() {
    // A duplicate that still gets this far must not make its own tree persistent.
    if (instance() != this) return;
    // Only a root object can outlive its scene: keep the whole tree this player sits in.
    engine::GameObject* root = &gameObject();
    while (root->parent())
        root = root->parent();
    root->scene()->MarkPersistent(*root);
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void AudioManager::OnDestroy() {
    // A duplicate's end must leave the slots alone, or the surviving player would become
    // unreachable.
    if (_instance().Get() != this) return;
    _instance().Clear();
    MusicCalls::Live().Clear();
}

engine::AudioSource* AudioManager::Source() {
    if (!_audioSource) _audioSource = gameObject().GetComponent<engine::AudioSource>();
    return _audioSource;
}

// Being const, this looks the source up without storing it, and it asks this object, not the
// registered one.
bool AudioManager::IsPlaying() const {
    const engine::AudioSource* music =
        _audioSource ? _audioSource : gameObject().GetComponent<engine::AudioSource>();
    return music && music->isPlaying();
}

void AudioManager::BackgroundMusicAction() {
    AudioManager* live = instance();
    engine::AudioSource* music = live ? live->Source() : nullptr;
    if (!music) return;
    if (music->isPlaying())
        music->Pause();
    else if (music->playCount() > 0)
        music->UnPause();  // on from where it was held
    else
        music->Play();
}

void AudioManager::PauseBackgroundMusic() {
    AudioManager* live = instance();
    engine::AudioSource* music = live ? live->Source() : nullptr;
    if (music && music->isPlaying()) music->Pause();
}

void AudioManager::PlayBackgroundMusic() {
    AudioManager* live = instance();
    engine::AudioSource* music = live ? live->Source() : nullptr;
    // Repeated calls are harmless: music already playing is left alone.
    if (!music || music->isPlaying()) return;
    if (music->playCount() > 0)
        music->UnPause();
    else
        music->Play();
}

}  // namespace game
