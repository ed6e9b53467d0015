/*
 * Bakes glyphs from one or two fonts into a single distance-field texture and answers glyph
 * lookups from it. Bake checks both files, renders each character with stb_truetype, packs the
 * results on shelves, then copies the pixels and records each glyph's texture coordinates. The
 * coordinates need the final height, so rendering, packing and copying are separate passes over
 * the same list. Glyph then searches the per-style tables that Bake filled, falling back step by
 * step when a character is absent.
 */
#include "platform/render/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/GlyphSet.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::render {
namespace {

std::uint32_t ReadBigEndian(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// stb_truetype trusts its input and takes no length: check that the table directory and every
// table it lists lie inside the file before handing it over (a cut or wrong file then fails
// cleanly instead of reading past the end).
bool IsPlausibleFont(std::span<const std::uint8_t> file) {
    if (file.size() < 12) return false;
    // The offset is not zero when the file is a collection of several fonts; the first one is
    // used.
    const int offset = stbtt_GetFontOffsetForIndex(file.data(), 0);
    if (offset < 0 || static_cast<std::size_t>(offset) + 12 > file.size()) return false;
    const std::size_t base = static_cast<std::size_t>(offset);
    const std::uint32_t tables = ReadBigEndian(file, base + 4, 2);
    // The directory takes 12 bytes plus 16 per table, so 10 tables need 172 bytes from the base.
    if (tables == 0 || base + 12 + tables * 16 > file.size()) return false;
    for (std::uint32_t t = 0; t < tables; ++t) {
        const std::size_t record = base + 12 + t * 16;
        // Held in 64 bits so the sum cannot wrap: a start of 0xFFFFFFF0 with length 0x20 would
        // come to 0x10 in 32 bits and pass the check.
        const std::uint64_t start = ReadBigEndian(file, record + 8, 4);
        const std::uint64_t length = ReadBigEndian(file, record + 12, 4);
        if (start + length > file.size()) return false;
    }
    return true;
}

// A rendered glyph waiting for its place in the atlas. It owns the `sdf` bitmap until Bake has
// copied and freed it.
struct BakedGlyph {
    char32_t codePoint;
    int style;
    int width = 0, height = 0, xoff = 0, yoff = 0;
    float advance = 0.f;
    unsigned char* sdf = nullptr;
};

}  // namespace

bool FontAtlas::Bake(std::span<const std::uint8_t> regularTtf,
                     std::span<const std::uint8_t> boldTtf, const FontAtlasSettings& settings) {
    settings_ = settings;
    // Zero width makes IsBaked false, so a bake that fails below doesn't pass for a finished
    // atlas.
    width_ = height_ = 0;
    pixels_.clear();
    hasBold_ = !boldTtf.empty();

    std::array<stbtt_fontinfo, 2> fonts{};
    std::array<std::span<const std::uint8_t>, 2> files{regularTtf, boldTtf};
    const int styleCount = hasBold_ ? 2 : 1;
    for (int s = 0; s < styleCount; ++s) {
        if (!IsPlausibleFont(files[s]) ||
            !stbtt_InitFont(&fonts[s], files[s].data(),
                            stbtt_GetFontOffsetForIndex(files[s].data(), 0))) {
            log::Error(std::string("Font: cannot read the ") + (s == 0 ? "regular" : "bold") +
                       " font file");
            return false;
        }
    }

    const std::set<char32_t> characters =
        settings_.characters.empty() ? BaseGlyphSet() : settings_.characters;
    std::vector<BakedGlyph> baked;
    const float onEdge = 128.f;
    // Spreads the values so they reach 0 at `padding` pixels outside the edge. With a padding of 5
    // that is 25.6 per pixel: 128 on the edge, about 102 one pixel outside.
    const float distScale = onEdge / static_cast<float>(settings_.padding);
    for (int s = 0; s < styleCount; ++s) {
        const float scale = stbtt_ScaleForPixelHeight(&fonts[s], settings_.bakePixelSize);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&fonts[s], &ascent, &descent, &gap);
        styles_[s].metrics = {ascent * scale, descent * scale, gap * scale};
        styles_[s].glyphs.clear();
        for (char32_t c : characters) {
            int glyph = stbtt_FindGlyphIndex(&fonts[s], static_cast<int>(c));
            // Index 0 means the font lacks the character. It gets no entry, which lets Glyph fall
            // back at lookup; the space is kept regardless, because text needs its advance.
            if (glyph == 0 && c != U' ') continue;
            BakedGlyph g{c, s};
            int advance = 0, lsb = 0;
            stbtt_GetGlyphHMetrics(&fonts[s], glyph, &advance, &lsb);
            g.advance = advance * scale;
            // A glyph without an outline, such as a space, gives null and leaves width and height
            // at 0, so the copy loop below does nothing for it but its advance is still stored.
            g.sdf = stbtt_GetGlyphSDF(&fonts[s], scale, glyph, settings_.padding,
                                      static_cast<unsigned char>(onEdge), distScale, &g.width,
                                      &g.height, &g.xoff, &g.yoff);
            baked.push_back(g);
        }
    }

    // Shelf packing, tallest first, with one pixel between glyphs.
    std::vector<std::size_t> order(baked.size());
    // Sorts indices rather than the glyphs, so `where` and `baked` stay matched by index.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return baked[a].height > baked[b].height; });
    std::vector<glm::ivec2> where(baked.size());
    int x = 1, y = 1, shelf = 0;
    for (std::size_t i : order) {
        const BakedGlyph& g = baked[i];
        // Starts a new shelf when the glyph and its gap don't fit. In a 1024-wide atlas, a glyph
        // 30 wide at x = 1000 would need 1031, so it moves to x = 1, below the tallest glyph of
        // the old shelf.
        if (x + g.width + 1 > settings_.atlasWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        where[i] = {x, y};
        x += g.width + 1;
        shelf = std::max(shelf, g.height);
    }
    int needed = y + shelf + 1;
    // Doubles from 64 until everything fits: 241 needed rows give a height of 256.
    int height = 64;
    while (height < needed)
        height *= 2;
    width_ = settings_.atlasWidth;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);

    for (std::size_t i = 0; i < baked.size(); ++i) {
        BakedGlyph& g = baked[i];
        for (int row = 0; row < g.height; ++row) {
            std::copy_n(g.sdf + row * g.width, g.width,
                        pixels_.begin() + (where[i].y + row) * width_ + where[i].x);
        }
        GlyphInfo info;
        // Texture coordinates are fractions of the final atlas size, while offset, size and
        // advance stay in baked pixels.
        info.uvMin = {static_cast<float>(where[i].x) / width_,
                      static_cast<float>(where[i].y) / height_};
        info.uvMax = {static_cast<float>(where[i].x + g.width) / width_,
                      static_cast<float>(where[i].y + g.height) / height_};
        info.offset = {static_cast<float>(g.xoff), static_cast<float>(g.yoff)};
        info.size = {static_cast<float>(g.width), static_cast<float>(g.height)};
        info.advance = g.advance;
        styles_[g.style].glyphs[g.codePoint] = info;
        if (g.sdf) stbtt_FreeSDF(g.sdf, nullptr);
    }
    // Copies metrics as well as glyphs, so Glyph and Metrics can index the bold style without
    // asking whether a bold font was given.
    if (!hasBold_) styles_[1] = styles_[0];
    // Last resort for Glyph when the requested style has no '?'. If the regular font lacks one
    // too, it is an empty quad with no advance.
    missing_ = styles_[0].glyphs.count(U'?') ? styles_[0].glyphs[U'?'] : GlyphInfo{};
    warned_.clear();
    return true;
}

std::vector<char32_t> FontAtlas::CodePoints() const {
    std::vector<char32_t> out;
    for (const auto& [c, info] : styles_[0].glyphs)
        out.push_back(c);
    // The glyph table is unordered, so the sort gives callers a stable order.
    std::sort(out.begin(), out.end());
    return out;
}

const GlyphInfo& FontAtlas::Glyph(FontStyle style, char32_t codePoint) const {
    const Style& s = styles_[static_cast<int>(style)];
    auto it = s.glyphs.find(codePoint);
    if (it != s.glyphs.end()) return it->second;
    // A bold face without the glyph borrows the regular one rather than print '?'.
    if (style == FontStyle::Bold) {
        auto r = styles_[0].glyphs.find(codePoint);
        if (r != styles_[0].glyphs.end()) return r->second;
    }
    // The insert succeeds only the first time, which limits the log to one warning per code point
    // across both styles. Line breaks are expected to have no glyph, and an unbaked atlas would
    // otherwise report every character.
    if (IsBaked() && codePoint != U'\n' && warned_.insert(codePoint).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
        log::Warning(std::string("Font: no glyph for ") + code +
                     " in the atlas; it shows as '?' (add it to the baked set)");
    }
    auto q = s.glyphs.find(U'?');
    return q != s.glyphs.end() ? q->second : missing_;
}

const FontMetrics& FontAtlas::Metrics(FontStyle style) const {
    return styles_[static_cast<int>(style)].metrics;
}

}  // namespace engine::render
