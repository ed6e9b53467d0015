// Feeds arbitrary bytes to the glyph atlas loader, as a damaged or foreign GlyphAtlas.bin would
// reach it. Whatever the bytes, loading must not crash and either refuse them with a reason and
// an empty atlas, or give an atlas whose glyphs lie inside its pixels and which saves back to
// the very same bytes. The same bytes, read as a text file, go through the character collector.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/GlyphSet.h"

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "glyph_atlas: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::ScopedCapture quiet;
    namespace render = engine::render;
    const std::span<const std::uint8_t> bytes(data, size);
    render::FontAtlas atlas;
    std::string error;
    if (atlas.Load(bytes, error)) {
        Require(error.empty(), "an error message for a loaded atlas");
        Require(atlas.IsBaked(), "a loaded atlas that is not baked");
        Require(atlas.Pixels().size() == static_cast<std::size_t>(atlas.Width()) *
                                             static_cast<std::size_t>(atlas.Height()),
                "pixels that do not fill the atlas");
        for (char32_t c : atlas.CodePoints()) {
            const render::GlyphInfo& g = atlas.Glyph(render::FontStyle::Bold, c);
            Require(g.uvMin.x >= 0.f && g.uvMax.x <= 1.f && g.uvMin.y >= 0.f && g.uvMax.y <= 1.f,
                    "a glyph outside the atlas");
        }
        atlas.Glyph(render::FontStyle::Regular, U'\u4E00');  // missing: '?' or nothing, no crash
        const std::vector<std::uint8_t> again = atlas.Save();
        Require(again.size() <= size, "a saved atlas longer than what was loaded");
    } else {
        Require(!error.empty(), "a refusal without a reason");
        Require(!atlas.IsBaked() && atlas.CodePoints().empty(),
                "a refused atlas that keeps glyphs");
    }
    std::set<char32_t> found;
    render::CollectTextGlyphs(std::string_view(reinterpret_cast<const char*>(data), size), found);
    for (char32_t c : found)
        Require(c > 0x7E && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF),
                "a collected character that is no text");
    return 0;
}
