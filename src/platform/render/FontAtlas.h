#pragma once
// Signed-distance glyph atlas baked with stb_truetype from the game's TTF fonts. One small
// single-channel texture serves every text size: the shader reads the distance to the glyph's
// edge and draws a crisp edge at any scale.
//
//   engine::render::FontAtlas atlas;
//   if (!atlas.Bake(regularTtfBytes, boldTtfBytes)) { /* message in the log */ }
//   const auto& a = atlas.Glyph(engine::render::FontStyle::Regular, U'a');
//
// Baking takes a while (most of all in the browser), so the game bakes at build time
// (tools/font_bake) and loads the result: atlas.Save() writes it, atlas.Load(bytes) reads it.

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"

namespace engine::render {

/// Settings of the bake; the defaults suit UI text from 12 to 120 pixels.
struct FontAtlasSettings {
    float bakePixelSize = 32.f;     ///< ascender-to-descender height of the baked glyphs
    int padding = 5;                ///< pixels of distance field around each glyph
    int atlasWidth = 1024;          ///< pixels; the height grows as needed
    std::set<char32_t> characters;  ///< baked in both styles; empty: BaseGlyphSet()
};

/// Where a glyph sits in the atlas and how it stands on the baseline, in baked pixels.
struct GlyphInfo {
    glm::vec2 uvMin{0.f};   ///< top-left corner in the atlas, 0..1
    glm::vec2 uvMax{0.f};   ///< bottom-right corner
    glm::vec2 offset{0.f};  ///< from the pen on the baseline to the quad's top-left (y down)
    glm::vec2 size{0.f};    ///< quad size
    float advance = 0.f;    ///< pen advance after this glyph
};

/// Vertical metrics of one style in baked pixels (ascent > 0, descent < 0).
struct FontMetrics {
    float ascent = 0.f;
    float descent = 0.f;
    float lineGap = 0.f;
};

class FontAtlas {
public:
    /// Bakes the settings' characters in both styles. The bold font may be empty: bold text
    /// then uses the regular glyphs.
    [[nodiscard]] bool Bake(std::span<const std::uint8_t> regularTtf,
                            std::span<const std::uint8_t> boldTtf,
                            const FontAtlasSettings& settings = {});

    /// The atlas as a file for Load (little-endian; see FontAtlasFile.cpp).
    std::vector<std::uint8_t> Save() const;
    /// Reads what Save wrote. A damaged or foreign file is refused with the reason in `error`,
    /// and the atlas is left empty.
    [[nodiscard]] bool Load(std::span<const std::uint8_t> file, std::string& error);

    /// The glyph of a code point (bold borrows regular glyphs it lacks), or '?' when missing;
    /// the first miss of each code point is a warning in the log.
    const GlyphInfo& Glyph(FontStyle style, char32_t codePoint) const;
    /// True when the code point has a glyph of its own (regular style).
    bool Has(char32_t codePoint) const { return styles_[0].glyphs.count(codePoint) != 0; }
    /// The code points with glyphs (regular style), in order.
    std::vector<char32_t> CodePoints() const;
    const FontMetrics& Metrics(FontStyle style) const;
    float BakePixelSize() const { return settings_.bakePixelSize; }
    /// Distance-field spread in baked pixels (the padding).
    float DistanceRange() const { return static_cast<float>(settings_.padding); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Single-channel distance field, row 0 at the top; 128 is the glyph edge.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    bool IsBaked() const { return width_ > 0; }

private:
    struct Style {
        FontMetrics metrics;
        std::unordered_map<char32_t, GlyphInfo> glyphs;
    };
    FontAtlasSettings settings_{};
    std::array<Style, 2> styles_{};
    bool hasBold_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    GlyphInfo missing_{};
    mutable std::unordered_set<char32_t> warned_;  // code points already reported missing
};

}  // namespace engine::render
