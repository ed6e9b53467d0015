#include "platform/scene/Collider.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"

namespace engine {

void Collider::SetEnabled(bool on) {
    if (on == enabled()) return;
    Component::SetEnabled(on);
    physicsDirty = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (Rigidbody* b = o->GetComponent<Rigidbody>()) return b;
    }
    return nullptr;
}

}  // namespace engine
