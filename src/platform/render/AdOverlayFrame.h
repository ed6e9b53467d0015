#pragma once
// Draws what the ad service has on screen over the game's UI: the top (or bottom) banners and
// the one full-screen house ad with its countdown, its close button once it may be pressed and,
// on a rewarded ad before its end, a Skip button. Layouts come from the ad service's own
// (AdOverlay.h), so what is drawn is what the touches hit.

#include "platform/render/RenderFrame.h"

namespace engine {
class AdService;
}

namespace engine::render {

/// Appends the ad service's banners and overlay to `out.ui` for a screen of `screen` pixels.
void AddAdOverlay(const AdService& ads, glm::vec2 screen, RenderFrame& out);

}  // namespace engine::render
