/*
 * Polls the music player each frame and shows its state; having no live player counts as off.
 */
#include "menus/MusicButtonLabel.h"

#include "menus/AudioManager.h"
#include "platform/ui/UIGraphic.h"

namespace game {

void MusicButtonLabel::Update() {
    const AudioManager* music = AudioManager::instance();
    const bool on = music && music->IsPlaying();
    // Comparing first means the text is set only when it changes, not on every frame.
    if (label && label->text() != (on ? onText : offText)) label->SetText(on ? onText : offText);
    if (icon) icon->icon = on ? engine::UiIcon::SoundOn : engine::UiIcon::SoundOff;
}

void MusicButtonLabel::Describe(engine::TypeBuilder<MusicButtonLabel>& type) {
    using T = MusicButtonLabel;
    type.Field("label", &T::label)
        .Field("icon", &T::icon)
        .Field("onText", &T::onText)
        .Field("offText", &T::offText);
}

}  // namespace game
