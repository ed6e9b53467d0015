#pragma once
// The background music player. The first one becomes the single live instance and keeps its
// scene object across scene loads, so the music runs on from the menus into the levels; any
// later copy (a scene entered again) destroys its own object at once, and the music goes on
// without a break.

#include "platform/scene/Behaviour.h"
#include "shared/ManagerCalls.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class AudioManager : public engine::Behaviour, public MusicCalls {
public:
    /// The live music player's slot; empty once its object is gone.
    static engine::LiveInstance<AudioManager>& _instance();
    /// The live music player, or null.
    static AudioManager* instance() { return _instance().Get(); }
    /// The music source on this object (fetched at start).
    engine::AudioSource* _audioSource = nullptr;

    static constexpr const char* kTypeName = "AudioManager";
    static void Describe(engine::TypeBuilder<AudioManager>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Toggles the music: pauses it when it plays, plays it otherwise.
    void BackgroundMusicAction() override;
    /// Holds the music (an ad opened); nothing when it is not playing.
    void PauseBackgroundMusic() override;
    /// Plays the music on from where it was held (the ad closed); nothing when it plays.
    void PlayBackgroundMusic() override;
    /// Whether the music is playing now.
    bool IsPlaying() const;

private:
    engine::AudioSource* Source();
};

}  // namespace game
