#pragma once
// A slot for the single live instance of a manager: whoever registers last owns it, and it
// reads empty once the owner's scene object is destroyed, so a caller skips the call then.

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

}  // namespace engine
