/*
 * Gathers the code points the glyph atlas must hold. BaseGlyphSet supplies the fixed part, and
 * CollectTextGlyphs adds to a set that the caller may carry from text to text. It reads the same
 * bytes twice, first decoded as UTF-8 and then as raw characters in search of escapes, and both
 * passes go through Add, which filters.
 */
#include "platform/render/GlyphSet.h"

#include <cstddef>
#include <optional>

#include "platform/render/TextLayout.h"

namespace engine::render {
namespace {

// Gives nullopt when too few characters remain or one is not a hex digit. Eight digits fill the 32
// bits exactly, so v cannot overflow.
std::optional<char32_t> HexAt(std::string_view s, std::size_t at, int digits) {
    if (at + static_cast<std::size_t>(digits) > s.size()) return std::nullopt;
    char32_t v = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = s[at + static_cast<std::size_t>(i)];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<char32_t>(d);
    }
    return v;
}

void Add(char32_t c, std::set<char32_t>& out) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    // ASCII is dropped because BaseGlyphSet already holds its printable part.
    if (c > 0x7E && c != 0xFFFD && !(c >= 0x80 && c < 0xA0) && !surrogate && c <= 0x10FFFF)
        out.insert(c);
}

}  // namespace

std::set<char32_t> BaseGlyphSet() {
    std::set<char32_t> set;
    for (char32_t c = 32; c < 127; ++c)
        set.insert(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC,
                       0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2665, 0x2713}) {
        set.insert(c);
    }
    return set;
}

void CollectTextGlyphs(std::string_view fileText, std::set<char32_t>& out) {
    for (char32_t c : DecodeUtf8(fileText))
        Add(c, out);
    for (std::size_t i = 0; i + 1 < fileText.size(); ++i) {
        if (fileText[i] != '\\') continue;
        if (fileText[i + 1] == 'U') {
            if (auto c = HexAt(fileText, i + 2, 8)) Add(*c, out);
            continue;
        }
        if (fileText[i + 1] != 'u') continue;
        auto c = HexAt(fileText, i + 2, 4);
        if (!c) continue;
        // A high surrogate followed by \u and a low one is one character (JSON's way).
        if (*c >= 0xD800 && *c <= 0xDBFF && i + 12 <= fileText.size() &&
            fileText.substr(i + 6, 2) == "\\u") {
            if (auto low = HexAt(fileText, i + 8, 4); low && *low >= 0xDC00 && *low <= 0xDFFF) {
                Add(0x10000 + ((*c - 0xD800) << 10) + (*low - 0xDC00), out);
                // The pair takes 12 characters; the loop's own ++i adds the last.
                i += 11;
                continue;
            }
        }
        Add(*c, out);
    }
}

}  // namespace engine::render
