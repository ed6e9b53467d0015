/*
 * Checks the glyph atlas from its character set to the glyph returned for drawing. The shipped
 * atlas is loaded and held against the text of scenes, prefabs and sources, while the other atlas
 * tests bake small ones from the two DejaVu fonts, so they do not depend on the shipped file.
 * Those small atlases go through Save and Load, both intact and damaged byte by byte, and through
 * a lookup of a character they lack. The scan that finds characters in text files is tested on its
 * own with literal strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/GlyphSet.h"
#include "platform/render/TextLayout.h"

namespace render = engine::render;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, which the atlas and font files need. A file
// that cannot be opened gives an empty string and no error, so callers have to notice that
// themselves.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    const std::string s = ReadText(path);
    return {s.begin(), s.end()};
}

std::string CodeName(char32_t c) {
    char name[16];
    // At least four hex digits, more when needed: U+00E9, but U+1F35E. Even eight digits fit the
    // buffer with the prefix and the terminator.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// Every string in a scene or prefab file, however deep (texts, labels, names).
void CollectStrings(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        out.push_back(j.get<std::string>());
    } else if (j.is_structured()) {
        for (const auto& item : j.items()) {
            // Keys are collected along with the values. For an array, items() yields the index as
            // key, so plain digits are added, which does no harm to the check. Numbers, booleans
            // and null match neither branch and add nothing.
            out.push_back(item.key());
            CollectStrings(item.value(), out);
        }
    }
}

// Callers that look up missing characters must include '?' in the set, as it is the glyph shown in
// their place.
render::FontAtlas BakeSmall(const std::set<char32_t>& characters) {
    const std::string fonts = std::string(HL_SOURCE_DIR) + "/assets/fonts/";
    render::FontAtlasSettings settings;
    settings.characters = characters;
    render::FontAtlas atlas;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns the atlas.
    EXPECT_TRUE(atlas.Bake(ReadBytes(fonts + "DejaVuSans.ttf"),
                           ReadBytes(fonts + "DejaVuSans-Bold.ttf"), settings));
    return atlas;
}

}  // namespace

// The atlas the game ships: every character of every scene text and of the game's sources
// (where the level scripts keep their hints and dialogue) must have a glyph of its own. A
// character the font lacks would otherwise show as '?' in front of a player.
TEST(GlyphAtlas, EveryTextTheGameShowsHasAGlyph) {
    const std::vector<std::uint8_t> file = ReadBytes(HL_GLYPH_ATLAS);
    ASSERT_FALSE(file.empty()) << "no baked atlas at " << HL_GLYPH_ATLAS;
    render::FontAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(file, error)) << error;

    const fs::path root = HL_SOURCE_DIR;
    // Counts the files looked at, so that the test cannot pass merely because the folders held
    // nothing to check.
    int texts = 0;
    for (const char* dir : {"assets/scenes", "assets/prefabs", "src"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            std::vector<std::string> strings;
            if (ext == ".json") {
                // The last two arguments turn exceptions off and allow comments. A syntax error
                // then yields a discarded value, and the assertion below names the file.
                const auto j = nlohmann::json::parse(ReadText(entry.path()), nullptr, false, true);
                ASSERT_FALSE(j.is_discarded()) << entry.path();
                CollectStrings(j, strings);
            } else if (ext == ".cpp" || ext == ".h") {
                // The whole source goes in as one string, comments and code included, so a
                // character used only in a comment needs a glyph too.
                strings.push_back(ReadText(entry.path()));
            } else {
                continue;
            }
            ++texts;
            for (const std::string& s : strings) {
                for (char32_t c : render::DecodeUtf8(s)) {
                    if (c < 32 || c == 0x7F) continue;  // line breaks, tabs
                    EXPECT_TRUE(atlas.Has(c))
                        << "no glyph for " << CodeName(c) << " used in " << entry.path();
                }
            }
        }
    }
    EXPECT_GT(texts, 10);
    for (char32_t c : {U'0', U'9', U'$', U'%', U'?', U'!', U'\u2026', U'\u2019'})
        EXPECT_TRUE(atlas.Has(c)) << CodeName(c);
}

TEST(GlyphAtlas, TakesTheCharactersAboveAsciiFromTextFiles) {
    struct Case {
        const char* text;
        std::set<char32_t> found;
    };
    // The raw strings hand the backslashes to the scan untouched, as they stand in a file. In the
    // surrogate pair, D83C gives 3C and DF5E gives 35E, so the result is 10000 + 3C * 400 + 35E =
    // 1F35E, all in hex. Broken escapes and malformed bytes must add nothing, and must not stop
    // the scan.
    const Case cases[] = {
        {R"("text": "plain ASCII only")", {}},
        {"\"caf\xC3\xA9\"", {U'\u00E9'}},                   // raw UTF-8
        {R"("caf\u00e9 \u2026")", {U'\u00E9', U'\u2026'}},  // JSON escapes
        {R"("\ud83c\udf5e")", {U'\U0001F35E'}},             // a surrogate pair
        {R"(u8"\U0001F35E")", {U'\U0001F35E'}},             // C++ long escape
        {R"("\ud83c alone", "\u12", "\uZZZZ", "\n")", {}},  // broken escapes
        {"a\xFFz \xE2\x80", {}},                            // malformed bytes
    };
    for (const Case& c : cases) {
        std::set<char32_t> found;
        render::CollectTextGlyphs(c.text, found);
        EXPECT_EQ(found, c.found) << c.text;
    }
    const std::set<char32_t> base = render::BaseGlyphSet();
    EXPECT_TRUE(base.count(U' ') && base.count(U'~') && base.count(U'\u2026'));
}

TEST(GlyphAtlas, ASavedAtlasLoadsWithTheSameGlyphs) {
    const render::FontAtlas baked = BakeSmall({U'A', U'g', U'?', U'\u00E9'});
    const std::vector<std::uint8_t> file = baked.Save();
    render::FontAtlas loaded;
    std::string error;
    ASSERT_TRUE(loaded.Load(file, error)) << error;
    EXPECT_EQ(loaded.Width(), baked.Width());
    EXPECT_EQ(loaded.Height(), baked.Height());
    EXPECT_EQ(loaded.Pixels(), baked.Pixels());
    EXPECT_EQ(loaded.BakePixelSize(), baked.BakePixelSize());
    EXPECT_EQ(loaded.DistanceRange(), baked.DistanceRange());
    EXPECT_EQ(loaded.CodePoints(), baked.CodePoints());
    // Floats are compared exactly, without a tolerance: saving must keep every bit, or the byte
    // comparison at the end would fail as well.
    for (auto style : {render::FontStyle::Regular, render::FontStyle::Bold}) {
        EXPECT_EQ(loaded.Metrics(style).ascent, baked.Metrics(style).ascent);
        for (char32_t c : baked.CodePoints()) {
            const render::GlyphInfo& a = loaded.Glyph(style, c);
            const render::GlyphInfo& b = baked.Glyph(style, c);
            EXPECT_EQ(a.uvMin, b.uvMin);
            EXPECT_EQ(a.size, b.size);
            EXPECT_EQ(a.advance, b.advance);
        }
    }
    EXPECT_EQ(loaded.Save(), file);  // the same atlas gives the same file
}

TEST(GlyphAtlas, ADamagedFileIsRefusedWithTheReason) {
    const std::vector<std::uint8_t> good = BakeSmall({U'A', U'?'}).Save();
    // Each change works on a fresh copy of the good file, so every case has just one kind of
    // damage and the reason reported can be tied to it.
    auto with = [&](auto change) {
        std::vector<std::uint8_t> f = good;
        change(f);
        return f;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        const char* reason;
    };
    // The offsets follow the file layout: version at byte 4, width at 16 to 19, header end at 28,
    // first glyph record at 44. Cutting at 60 therefore ends inside that record. Byte 51 is the
    // top byte of a little-endian float, and 0x40 there makes the value at least 2, beyond the 0
    // to 1 range of uv coordinates. A layout change has to move these numbers too.
    const Case cases[] = {
        {"empty", {}, "not a glyph atlas file"},
        {"a font file", ReadBytes(std::string(HL_SOURCE_DIR) + "/assets/fonts/DejaVuSans.ttf"),
         "not a glyph atlas file"},
        {"another version", with([](auto& f) { f[4] = 9; }), "version 9"},
        {"cut in the header", with([](auto& f) { f.resize(12); }), "header is cut short"},
        {"a zero width", with([](auto& f) { f[16] = f[17] = f[18] = f[19] = 0; }),
         "impossible sizes"},
        {"cut in the glyphs", with([](auto& f) { f.resize(60); }), "cut short"},
        {"one byte short", with([](auto& f) { f.pop_back(); }), "distance field"},
        {"one byte long", with([](auto& f) { f.push_back(0); }), "distance field"},
        // The first glyph's uv min x (header 28 + metrics 12 + count 4 + code point 4).
        {"a glyph outside", with([](auto& f) { f[48 + 3] = 0x40; }), "outside the atlas"},
        {"not a number", with([](auto& f) {
             // Little-endian 0x7FC0FFFF: all exponent bits set and a mantissa that is not zero.
             // Comparisons with such a value are false, so a plain range test could let it
             // through; the loader must name it separately.
             const std::uint8_t nan[4] = {0xFF, 0xFF, 0xC0, 0x7F};
             std::copy(nan, nan + 4, f.begin() + 48);
         }),
         "not a number"},
    };
    for (const Case& c : cases) {
        render::FontAtlas atlas;
        std::string error;
        // A refused file must leave nothing half loaded: the atlas stays unbaked and has no
        // glyphs, even when the damage sits at the very end of the file.
        EXPECT_FALSE(atlas.Load(c.file, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(atlas.IsBaked()) << c.what;
        EXPECT_FALSE(atlas.Has(U'A')) << c.what;
    }
}

TEST(GlyphAtlas, AMissingGlyphIsNamedInTheLogOnce) {
    const render::FontAtlas atlas = BakeSmall({U'A', U'?'});
    // Started after the bake, so only lines logged by the lookups are counted.
    engine::log::ScopedCapture log;
    auto warnings = [&] {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
            return l.text.rfind("Font: no glyph for", 0) == 0;
        });
    };
    const render::GlyphInfo& shown = atlas.Glyph(render::FontStyle::Regular, U'\u4E00');
    // The same character in the other style must not warn again: the warning is given once per
    // character, not once per style.
    atlas.Glyph(render::FontStyle::Bold, U'\u4E00');
    atlas.Glyph(render::FontStyle::Regular, U'A');
    EXPECT_EQ(shown.uvMin, atlas.Glyph(render::FontStyle::Regular, U'?').uvMin);
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(
        log.Contains("Font: no glyph for U+4E00 in the atlas; it shows as '?' (add it to the "
                     "baked set)"));
}
