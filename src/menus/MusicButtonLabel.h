#pragma once
// The music button says what the music is doing: its label and icon follow the background
// music, whoever switched it (the button, the pause menu, a scene load).

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class MusicButtonLabel : public engine::Behaviour {
public:
    engine::UIText* label = nullptr;
    engine::UIImage* icon = nullptr;  ///< shows the SoundOn or SoundOff icon
    std::string onText = "Music: on";
    std::string offText = "Music: off";

    void OnEnable() override { Update(); }  // right as the settings panel opens
    void Update() override;

    static constexpr const char* kTypeName = "MusicButtonLabel";

    static void Describe(engine::TypeBuilder<MusicButtonLabel>& type);
};

}  // namespace game
