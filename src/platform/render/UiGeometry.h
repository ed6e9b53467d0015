#pragma once
// Builds the vertices of the UI layer: rounded rectangles, distance-field text and images, in
// item order, with a new batch only where the image texture changes. CPU only.
//
//   engine::render::UiGeometry geometry;
//   engine::render::BuildUiGeometry(frame.ui, atlas, geometry);

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FontAtlas.h"
#include "platform/render/RenderFrame.h"

namespace engine::render {

/// What the UI fragment shader does with a vertex's quad.
enum class UiMode : std::uint8_t { Fill = 0, Text = 1, Image = 2 };

/// One corner of a UI quad.
struct UiVertex {
    glm::vec2 position;  ///< UI pixels
    glm::vec2 uv;        ///< atlas or image coordinates
    glm::vec4 color;     ///< sRGB + alpha
    glm::vec2 local;     ///< fills: offset from the rect centre in pixels
    glm::vec4 params;    ///< fills: half size, radius, outline; text: edge sharpness
    float mode;          ///< UiMode
};

/// Quads drawn with one call; `image` is the texture the image quads in it sample.
struct UiBatch {
    TextureId image{};
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

/// Four vertices per quad, in order.
struct UiGeometry {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
};

void BuildUiGeometry(const std::vector<UiItem>& items, const FontAtlas& atlas, UiGeometry& out);

}  // namespace engine::render
