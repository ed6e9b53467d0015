#pragma once
// A tap on the minimap shows it larger, a second tap small again: on a phone the corner map is
// too small to read. The map's camera keeps its shape (the same aspect), so the view does not
// stretch; the tap area follows the map.

#include "platform/math/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class MinimapZoom : public engine::Behaviour {
public:
    engine::Camera* mapCam = nullptr;
    engine::RectTransform* tapArea = nullptr;  ///< the button over the map, anchored to its view
    float zoom = 2.f;                          ///< how many times larger, about its top right

    void Start() override;

    /// The tap area's button.
    void Toggle();

    bool IsLarge() const { return large_; }

    static constexpr const char* kTypeName = "MinimapZoom";

    static void Describe(engine::TypeBuilder<MinimapZoom>& type);

private:
    void Apply(engine::Vec4 viewport);

    engine::Vec4 small_{0.f};
    bool large_ = false;
};

}  // namespace game
