#include "player/HandPose.h"

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void HandPose::OnEnable() {
    if (hands) hands->SetBool(parameter, true);
}

void HandPose::OnDisable() {
    // A script may show the next carried thing before it hides the last: the hands keep a pose
    // that a thing still shown beside this one holds.
    if (hands) hands->SetBool(parameter, AnotherHolds());
}

bool HandPose::AnotherHolds() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return false;
    for (const GameObject* other : parent->children()) {
        if (other == &gameObject() || !other->activeInHierarchy()) continue;
        const auto* pose = other->GetComponent<HandPose>();
        if (pose && pose->enabled() && pose->hands == hands && pose->parameter == parameter)
            return true;
    }
    return false;
}

void HandPose::Describe(TypeBuilder<HandPose>& type) {
    type.Field("hands", &HandPose::hands)
        .Field("parameter", &HandPose::parameter)
        .Validate([](const HandPose& h) -> std::string {
            return h.parameter.empty() ? "HandPose needs the parameter of its holding clip" : "";
        });
}

}  // namespace game
