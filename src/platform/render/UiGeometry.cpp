#include "platform/render/UiGeometry.h"

#include <algorithm>

#include "platform/render/TextLayout.h"

namespace engine::render {
namespace {

void AddQuad(UiGeometry& out, glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1,
             glm::vec4 color, glm::vec4 params, UiMode mode) {
    const glm::vec2 half = 0.5f * (max - min);
    const float m = static_cast<float>(mode);
    // Corners: top-left, top-right, bottom-right, bottom-left. uv0 is the top-left corner's.
    out.vertices.push_back({{min.x, min.y}, {uv0.x, uv0.y}, color, {-half.x, -half.y}, params, m});
    out.vertices.push_back({{max.x, min.y}, {uv1.x, uv0.y}, color, {half.x, -half.y}, params, m});
    out.vertices.push_back({{max.x, max.y}, {uv1.x, uv1.y}, color, {half.x, half.y}, params, m});
    out.vertices.push_back({{min.x, max.y}, {uv0.x, uv1.y}, color, {-half.x, half.y}, params, m});
    ++out.batches.back().quadCount;
}

struct Builder {
    const FontAtlas& atlas;
    UiGeometry& out;
    std::vector<GlyphQuad> glyphs;

    void operator()(const UiFill& f) {
        if (f.rect.size.x <= 0.f || f.rect.size.y <= 0.f || f.color.a <= 0.f) return;
        const glm::vec2 half = 0.5f * f.rect.size;
        const float radius = std::clamp(f.cornerRadius, 0.f, std::min(half.x, half.y));
        glm::vec4 params{half.x, half.y, radius, f.outlineWidth};
        // Grow the quad by a pixel so the anti-aliased edge is not cut off.
        AddQuad(out, f.rect.position - 1.f, f.rect.position + f.rect.size + 1.f, {0, 0}, {0, 0},
                f.color, params, UiMode::Fill);
    }

    void operator()(const UiText& t) {
        if (t.color.a <= 0.f || t.text.empty() || !atlas.IsBaked()) return;
        glyphs.clear();
        LayoutText(atlas, t, glyphs);
        // Distance-field units to screen pixels: the field spans DistanceRange() baked pixels
        // on each side of the edge over 128 of 255 steps.
        const float scale = t.pixelSize / atlas.BakePixelSize();
        const float sharpness =
            255.f / 128.f * atlas.DistanceRange() * scale / std::max(t.softness, 1.f);
        glm::vec4 params{sharpness, 0.f, 0.f, 0.f};
        for (const GlyphQuad& g : glyphs) {
            AddQuad(out, g.min, g.max, g.uvMin, g.uvMax, t.color, params, UiMode::Text);
        }
    }

    void operator()(const UiImage& img) {
        if (img.rect.size.x <= 0.f || img.rect.size.y <= 0.f || img.tint.a <= 0.f) return;
        UiBatch& current = out.batches.back();
        if (current.image != img.texture) {
            // Fills and text sample no image, so a batch without images can adopt this one.
            if (!current.image.IsValid() || current.quadCount == 0) {
                current.image = img.texture;
            } else {
                out.batches.push_back({img.texture, current.firstQuad + current.quadCount, 0});
            }
        }
        // v0 is at the bottom edge, so the top-left corner takes (u0, v1).
        AddQuad(out, img.rect.position, img.rect.position + img.rect.size,
                {img.uvRect.x, img.uvRect.w}, {img.uvRect.z, img.uvRect.y}, img.tint, {},
                UiMode::Image);
    }
};

}  // namespace

void BuildUiGeometry(const std::vector<UiItem>& items, const FontAtlas& atlas, UiGeometry& out) {
    out.vertices.clear();
    out.batches.clear();
    out.batches.push_back({});
    Builder builder{atlas, out, {}};
    for (const UiItem& item : items)
        std::visit(builder, item);
    if (out.batches.back().quadCount == 0 && out.batches.size() > 1) out.batches.pop_back();
}

}  // namespace engine::render
