#pragma once
// What the level controller may ask of the single-instance managers (ads, music, button sound).
// The managers implement these and register their live instance; a caller finds none while no
// live instance exists, and then skips the call, so a level scene runs without them.
//
//   if (AdCalls* ads = AdCalls::Live().Get()) ads->ShowInterstitialAd();

#include "platform/scene/LiveInstance.h"

namespace game {

class AdCalls {
public:
    virtual ~AdCalls() = default;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void ShowAppOpenAdIfAvailable() = 0;
    static engine::LiveInstance<AdCalls>& Live() {
        static engine::LiveInstance<AdCalls> slot;
        return slot;
    }
};

class MusicCalls {
public:
    virtual ~MusicCalls() = default;
    /// Toggles the background music (pause and resume do this).
    virtual void BackgroundMusicAction() = 0;
    /// Pauses the music (a full-screen ad opens).
    virtual void PauseBackgroundMusic() = 0;
    /// Plays the music whatever its state before (a full-screen ad closes).
    virtual void PlayBackgroundMusic() = 0;
    static engine::LiveInstance<MusicCalls>& Live() {
        static engine::LiveInstance<MusicCalls> slot;
        return slot;
    }
};

class ButtonSoundCalls {
public:
    virtual ~ButtonSoundCalls() = default;
    virtual void PlayButtonSound() = 0;
    static engine::LiveInstance<ButtonSoundCalls>& Live() {
        static engine::LiveInstance<ButtonSoundCalls> slot;
        return slot;
    }
};

}  // namespace game
