#pragma once
// The menus' way to the two sound players: each call is skipped while no live instance exists.

#include "shared/ManagerCalls.h"

namespace game {

inline void PlayButtonSound() {
    if (ButtonSoundCalls* sound = ButtonSoundCalls::Live().Get()) sound->PlayButtonSound();
}

inline void ToggleBackgroundMusic() {
    if (MusicCalls* music = MusicCalls::Live().Get()) music->BackgroundMusicAction();
}

}  // namespace game
