#include "player/HandPose.h"

#include "platform/scene/Animator.h"
#include "platform/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void HandPose::OnEnable() {
    if (hands) hands->SetBool(parameter, true);
}

void HandPose::OnDisable() {
    if (hands) hands->SetBool(parameter, false);
}

void HandPose::Register(TypeRegistry& types) {
    types.Register<HandPose>("HandPose")
        .Field("hands", &HandPose::hands)
        .Field("parameter", &HandPose::parameter)
        .Validate([](const HandPose& h) -> std::string {
            return h.parameter.empty() ? "HandPose needs the parameter of its holding clip" : "";
        });
}

}  // namespace game
