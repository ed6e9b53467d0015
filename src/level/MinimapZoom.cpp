/*
 * Switches the map camera between the viewport it has at Start and a larger one worked out from
 * it, moving the tap area along. Start must come before Toggle, as the small view is recorded
 * there.
 */
#include "level/MinimapZoom.h"

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace game {

void MinimapZoom::Start() {
    if (mapCam) small_ = mapCam->viewport;
    Apply(small_);
}

void MinimapZoom::Toggle() {
    if (!mapCam) return;
    large_ = !large_;
    if (!large_) {
        Apply(small_);
        return;
    }
    // Grown from its top right corner (where the map sits), kept inside the screen.
    const float w = std::min(small_.z * zoom, 1.f), h = std::min(small_.w * zoom, 1.f);
    // For a small view at (0.75, 0.7) sized 0.25 by 0.3 and a zoom of 2, the size is 0.5 by 0.6,
    // right and top are both 1, and the corner lands at (0.5, 0.4).
    const float right = small_.x + small_.z, top = small_.y + small_.w;
    Apply({std::max(right - w, 0.f), std::max(top - h, 0.f), w, h});
}

void MinimapZoom::Apply(engine::Vec4 viewport) {
    if (mapCam) mapCam->viewport = viewport;
    if (tapArea) {
        // The anchors alone span the viewport; the zero offset and size keep the button exactly
        // over the map.
        tapArea->anchorMin = {viewport.x, viewport.y};
        tapArea->anchorMax = {viewport.x + viewport.z, viewport.y + viewport.w};
        tapArea->anchoredPosition = {0.f, 0.f};
        tapArea->sizeDelta = {0.f, 0.f};
    }
}

void MinimapZoom::Describe(engine::TypeBuilder<MinimapZoom>& type) {
    using T = MinimapZoom;
    type.Field("mapCam", &T::mapCam)
        .Field("tapArea", &T::tapArea)
        .Field("zoom", &T::zoom)
        .Method("Toggle", &T::Toggle)
        .Validate([](const T& z) {
            // A NaN zoom fails this comparison too and is refused.
            return z.zoom >= 1.f ? std::string() : std::string("zoom must be 1 or more");
        });
}

}  // namespace game
