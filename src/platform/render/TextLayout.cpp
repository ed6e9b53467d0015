/*
 * Turns UTF-8 text into positioned glyph rectangles, or just into the size they would take. The
 * text is decoded to code points, broken into lines and then aligned in its rectangle, with y
 * growing downwards. Measuring and laying out share one routine, so their sizes agree.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// An empty line has begin == end and zero width but still takes up its height.
struct Line {
    std::size_t begin = 0;  // index range into the code points, trailing spaces excluded
    std::size_t end = 0;
    float width = 0.f;
};

float Advance(const FontAtlas& atlas, FontStyle style, char32_t c, float scale) {
    return atlas.Glyph(style, c).advance * scale;
}

// Greedy line breaking: fill each line with whole words; a word wider than the box is split.
// Spaces where a line wraps are dropped; leading spaces of a paragraph are kept.
std::vector<Line> BreakLines(const FontAtlas& atlas, const UiText& text, const std::u32string& s,
                             float scale) {
    auto advance = [&](char32_t c) { return Advance(atlas, text.style, c, scale); };
    // A box without width turns wrapping off, leaving line breaks to the newlines alone.
    const bool wrap = text.wrap && text.rect.size.x > 0.f;
    // The small tolerance keeps a box exactly as wide as its text from wrapping through rounding.
    const float maxWidth = text.rect.size.x + 0.01f;
    std::vector<Line> lines;
    std::size_t p = 0;
    while (true) {
        std::size_t end = std::min(s.find(U'\n', p), s.size());
        Line line{p, p, 0.f};
        bool hasWord = false;
        float width = 0.f;
        std::size_t i = p;
        while (i < end) {
            std::size_t j = i;
            float spaces = 0.f;
            while (j < end && s[j] == U' ')
                spaces += advance(s[j++]);
            if (j == end) break;  // trailing spaces take no room
            std::size_t k = j;
            float word = 0.f;
            while (k < end && s[k] != U' ')
                word += advance(s[k++]);
            // In a box 100 wide, words of 40 with spaces of 5 reach 40, then 85; a third would
            // need 130 and goes to the next line.
            if (!wrap || width + spaces + word <= maxWidth) {
                width += spaces + word;
                line.end = k;
                line.width = width;
                hasWord = true;
                i = k;
            } else if (hasWord) {
                lines.push_back(line);
                // The new line starts at the word itself, which skips the spaces before it; the
                // next pass measures the word again.
                line = {j, j, 0.f};
                width = 0.f;
                hasWord = false;
                i = j;
            } else {
                // The word fits no line: take as many letters as fit, at least one.
                std::size_t c = j;
                float w = width + spaces;
                while (c < k) {
                    float a = advance(s[c]);
                    // Taking the first letter even if it is too wide guarantees progress;
                    // otherwise a very narrow box would loop forever.
                    if (c > j && w + a > maxWidth) break;
                    w += a;
                    ++c;
                }
                line.end = c;
                line.width = w;
                lines.push_back(line);
                line = {c, c, 0.f};
                width = 0.f;
                i = c;
            }
        }
        // Each paragraph ends with a line, even an empty one, so "a\n" gives two lines and empty
        // text gives one.
        lines.push_back(line);
        if (end >= s.size()) break;
        p = end + 1;
    }
    return lines;
}

// A null `out` stops after measuring. An unbaked atlas or a size of zero or less gives a zero size
// and no quads.
glm::vec2 Layout(const FontAtlas& atlas, const UiText& text, std::vector<GlyphQuad>* out) {
    if (!atlas.IsBaked() || text.pixelSize <= 0.f) return {0.f, 0.f};
    const std::u32string s = DecodeUtf8(text.text);
    const FontMetrics& m = atlas.Metrics(text.style);
    const float scale = text.pixelSize / atlas.BakePixelSize();
    const float lineAdvance = LineAdvance(atlas, text.style, text.pixelSize);
    const std::vector<Line> lines = BreakLines(atlas, text, s, scale);

    float blockWidth = 0.f;
    for (const Line& l : lines)
        blockWidth = std::max(blockWidth, l.width);
    const float blockHeight =
        (m.ascent - m.descent) * scale + lineAdvance * static_cast<float>(lines.size() - 1);
    if (!out) return {blockWidth, blockHeight};

    float top = text.rect.position.y;
    // A block taller than its box gives a negative shift here and sticks out equally above and
    // below.
    if (text.vAlign == VAlign::Middle) top += 0.5f * (text.rect.size.y - blockHeight);
    if (text.vAlign == VAlign::Bottom) top += text.rect.size.y - blockHeight;
    float baseline = std::round(top + m.ascent * scale);
    for (const Line& l : lines) {
        float x = text.rect.position.x;
        if (text.hAlign == HAlign::Center) x += 0.5f * (text.rect.size.x - l.width);
        if (text.hAlign == HAlign::Right) x += text.rect.size.x - l.width;
        // Only the line's start is snapped to a whole pixel; the glyphs after it keep fractional
        // advances, so rounding errors don't add up.
        x = std::round(x);
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const GlyphInfo& g = atlas.Glyph(text.style, s[k]);
            // Glyphs without a picture, such as spaces, add no quad but still move the pen.
            if (g.size.x > 0.f) {
                GlyphQuad q;
                q.min = {x + g.offset.x * scale, baseline + g.offset.y * scale};
                q.max = q.min + g.size * scale;
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                out->push_back(q);
            }
            x += g.advance * scale;
        }
        baseline += lineAdvance;
    }
    return {blockWidth, blockHeight};
}

}  // namespace

// Malformed input never stops the decoding: a bad byte becomes one replacement character, and
// reading resumes at the next byte.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        // Rejects stray continuation bytes and sequences cut off by the end of the text, so the
        // loop below stays within bounds.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each continuation byte adds six bits: E2 82
        // AC gives 2, then 0x82, then 0x20AC.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(text[i + k]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Values below kMin were encoded with too many bytes, such as C0 80 for zero; surrogates
        // and values above 0x10FFFF aren't valid characters either.
        if (!ok || c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The distance from one baseline to the next, scaled from the bake size to `pixelSize`.
float LineAdvance(const FontAtlas& atlas, FontStyle style, float pixelSize) {
    const FontMetrics& m = atlas.Metrics(style);
    return (m.ascent - m.descent + m.lineGap) * pixelSize / atlas.BakePixelSize();
}

// Appends to `out` without clearing it, so one vector can collect several texts.
glm::vec2 LayoutText(const FontAtlas& atlas, const UiText& text, std::vector<GlyphQuad>& out) {
    return Layout(atlas, text, &out);
}

glm::vec2 MeasureText(const FontAtlas& atlas, const UiText& text) {
    return Layout(atlas, text, nullptr);
}

}  // namespace engine::render
