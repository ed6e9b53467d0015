#pragma once
// The furnished test room of the render demo, built from primitives: a living room with a
// dining table, sofa, bookshelf, window, lamp and plants, plus the on-screen controls.

#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace demo {

namespace render = engine::render;

/// Textures the room shows: a painting, and a dirt layer over the mirror that can be rubbed.
struct RoomTextures {
    render::TextureId painting{};
    render::TextureId dirt{};
};

/// The room's meshes; the ceiling is left out of the top-down map.
struct RoomItems {
    std::vector<render::DrawItem> room;
    std::vector<render::DrawItem> ceiling;
};

/// Room extents in metres (x and z half sizes, height).
inline constexpr glm::vec3 kRoomHalf{4.f, 2.8f, 3.f};

RoomItems BuildRoom(const RoomTextures& textures);

/// RGBA8 pixels of the painting (a warm landscape), row 0 at the bottom.
std::vector<unsigned char> MakePaintingPixels(int width, int height);
/// RGBA8 pixels of a smudgy dirt layer.
std::vector<unsigned char> MakeDirtPixels(int width, int height);
/// Clears dirt in a soft circle around (u, v) in 0..1; true if anything changed.
bool RubDirt(std::vector<unsigned char>& pixels, int width, int height, glm::vec2 uv, float radius);

/// State of the on-screen controls for drawing.
struct ControlsState {
    glm::vec2 stickOffset{0.f};  ///< knob offset, -1..1 in each axis
    bool actionPressed = false;
    int score = 0;
    const char* hint = "";
};

/// Where the stick and the action button sit at a framebuffer size (pixels).
struct ControlsLayout {
    float scale = 1.f;  ///< UI pixels per reference pixel (720 lines high)
    glm::vec2 stickCenter{0.f};
    float stickRadius = 0.f;
    glm::vec2 actionCenter{0.f};
    float actionRadius = 0.f;
    render::ViewportRect mapViewport{};
};

ControlsLayout LayoutControls(glm::ivec2 framebuffer);
void AddControlsUi(std::vector<render::UiItem>& ui, const ControlsLayout& layout,
                   const ControlsState& state, glm::ivec2 framebuffer);

}  // namespace demo
