#pragma once
// Lays UTF-8 text out in a rectangle: line breaks at spaces (and inside words too long for a
// line), explicit '\n', horizontal and vertical alignment. CPU only, so tests and UI code can
// measure text without a GPU.
//
//   std::vector<engine::render::GlyphQuad> quads;
//   glm::vec2 size = engine::render::LayoutText(atlas, text, quads);

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FontAtlas.h"
#include "platform/render/RenderFrame.h"

namespace engine::render {

/// One glyph on screen, in UI pixels, with its atlas coordinates.
struct GlyphQuad {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
    glm::vec2 uvMin{0.f};
    glm::vec2 uvMax{0.f};
};

/// Decodes UTF-8; malformed bytes become U+FFFD (drawn as '?').
std::u32string DecodeUtf8(std::string_view text);

/// Height of one line and the distance between baselines, in pixels, at a pixel size.
float LineAdvance(const FontAtlas& atlas, FontStyle style, float pixelSize);

/// Appends the glyph quads of `text` to `out`; returns the size of the laid-out block.
glm::vec2 LayoutText(const FontAtlas& atlas, const UiText& text, std::vector<GlyphQuad>& out);

/// Size of the block that LayoutText would produce, without producing quads.
glm::vec2 MeasureText(const FontAtlas& atlas, const UiText& text);

}  // namespace engine::render
