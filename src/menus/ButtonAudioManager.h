#pragma once
// The button-sound player, one per scene: the first of a scene becomes the live instance when
// none is live (the previous scene's went with it); a second copy destroys its own object. The
// click is heard only while the background music plays: the music toggle switches both.

#include "platform/scene/Behaviour.h"
#include "shared/ManagerCalls.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class ButtonAudioManager : public engine::Behaviour, public ButtonSoundCalls {
public:
    static engine::LiveInstance<ButtonAudioManager>& _instance();
    static ButtonAudioManager* instance() { return _instance().Get(); }

    static constexpr const char* kTypeName = "ButtonAudioManager";
    static void Describe(engine::TypeBuilder<ButtonAudioManager>& type);

    void Awake() override;
    void OnDestroy() override;

    /// Plays the click when the music plays; otherwise holds the click source silent.
    void PlayButtonSound() override;
};

}  // namespace game
