#include "player/SmallBehaviours.h"

#include "platform/log/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/time/GameTime.h"

namespace game {

using namespace engine;

void RotateObject::Describe(engine::TypeBuilder<RotateObject>& type) {
    type.Field("_rotationSpeed", &RotateObject::_rotationSpeed);
}

void Minimap::Describe(engine::TypeBuilder<Minimap>& type) {
    type.Field("mapCam", &Minimap::mapCam);
}

void RotateObject::Update() {
    // The x and z parts of the current rotation quaternion join the turn, as they always have:
    // an upright object spins about y; a tilted one also creeps about x and z.
    const Quat q = transform().localRotation();
    transform().RotateSelf({q.x, Time().deltaTime() * static_cast<float>(_rotationSpeed), q.z});
}

void Minimap::Start() {
    if (!mapCam) return;
    mapCam->SetProjectionOverride(mapCam->ProjectionMatrix() *
                                  glm::scale(Mat4(1.f), Vec3(-1.f, 1.f, 1.f)));
}

void TargetFPS::Start() {
    Time().SetTargetFrameRate(30);
}

void MestReadable::Start() {
    // Our meshes are generated on the CPU and kept there, so a renderer's mesh is always readable.
    const bool readable = gameObject().GetComponent<Renderer>() != nullptr;
    log::Info(readable ? "True" : "False");
}

}  // namespace game
