/*
 * Walks up the parents to find the body a collider moves with.
 */
#include "platform/scene/Collider.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/SceneHost.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, so the nearest body wins.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (Rigidbody* b = o->GetComponent<Rigidbody>()) return b;
    }
    return nullptr;
}

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

}  // namespace engine
