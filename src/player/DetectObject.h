#pragma once
// The player's eye: each frame a ray from the view centre names the object in view, shows the
// upper-case name of a tagged object in a label, and shows the action button only while the view
// rests on something a step can use.

#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"

namespace engine {
template <class T>
class TypeBuilder;
class Camera;
class UIText;
}  // namespace engine

namespace game {

class DetectObject : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "DetectObject";
    static void Describe(engine::TypeBuilder<DetectObject>& type);
    float range = 50.f;
    engine::Camera* fpsCam = nullptr;
    engine::UIText* objectNameText = nullptr;
    engine::GameObject* ActionButton = nullptr;
    bool isRaycastObjectDetect = false;  // not read

    /// Exact name of the last object the ray hit, whatever its tag; null at process start.
    static inline std::optional<std::string> detectObjectName;

    /// Names (of tagged objects, upper case) for which the action button shows.
    static const std::vector<std::string>& RaycastNames();
    /// Exact object names for which the action button shows.
    static const std::vector<std::string>& DetectNames();

    void ShootRay();
    void Update() override;
};

}  // namespace game
