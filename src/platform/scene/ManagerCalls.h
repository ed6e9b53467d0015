#pragma once
// The seam between the level and the single-instance managers it calls (ads, music, button
// sound). The managers implement these and register their live instance; a caller finds none
// while no live instance exists, and then skips the call.

#include "platform/scene/Component.h"
#include "platform/scene/WeakRef.h"

namespace engine {

/// A live-instance slot: empty once the registered component's object is destroyed.
template <class Calls>
class LiveInstance {
public:
    Calls* Get() const { return owner_ ? calls_ : nullptr; }
    void Set(Component* owner, Calls* calls) {
        owner_ = WeakRef<Component>(owner);
        calls_ = calls;
    }
    void Clear() { Set(nullptr, nullptr); }

private:
    WeakRef<Component> owner_;
    Calls* calls_ = nullptr;
};

class AdCalls {
public:
    virtual ~AdCalls() = default;
    virtual void ShowInterstitialAd() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void ShowAppOpenAdIfAvailable() = 0;
    static LiveInstance<AdCalls>& Live() {
        static LiveInstance<AdCalls> slot;
        return slot;
    }
};

class MusicCalls {
public:
    virtual ~MusicCalls() = default;
    virtual void BackgroundMusicAction() = 0;
    static LiveInstance<MusicCalls>& Live() {
        static LiveInstance<MusicCalls> slot;
        return slot;
    }
};

class ButtonSoundCalls {
public:
    virtual ~ButtonSoundCalls() = default;
    virtual void PlayButtonSound() = 0;
    static LiveInstance<ButtonSoundCalls>& Live() {
        static LiveInstance<ButtonSoundCalls> slot;
        return slot;
    }
};

}  // namespace engine
