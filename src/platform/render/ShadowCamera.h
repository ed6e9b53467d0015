#pragma once
// Places the directional light's orthographic shadow camera around what casts shadows.
//
//   auto cam = engine::render::FitShadowCamera(frame.light, frame.shadows, &mainPass);
//   if (cam.valid) { /* render the casters with cam.viewProjection */ }

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace engine::render {

/// The light's view-projection (GL clip space) and whether there is anything to cover.
struct ShadowCamera {
    glm::mat4 viewProjection{1.f};
    bool valid = false;
};

/// Whether an item goes into the shadow map: casters that are solid (mostly see-through ones
/// throw no shadow).
inline bool CastsShadow(const DrawItem& item) {
    return item.castsShadow && (!item.transparent || item.color.a >= 0.5f);
}

/// Local half extents of a primitive mesh (the box around it).
glm::vec3 PrimitiveHalfExtents(MeshPrimitive mesh);

/// Covers settings.center/radius when radius > 0, otherwise the casters of `pass`.
ShadowCamera FitShadowCamera(const DirectionalLight& light, const ShadowSettings& settings,
                             const CameraPass* pass);

}  // namespace engine::render
