/*
 * Follows text on its way to the screen: UTF-8 bytes become code points, a font atlas supplies the
 * glyphs, layout places them as quads in a rectangle, and UI items are turned into vertices and
 * batches. The atlas is baked from the project's real font files and shared, so exact glyph sizes
 * are not written down; the layout tests compare against measured sizes with a few pixels of
 * tolerance. Coordinates run from the top left with y growing downwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiGeometry.h"

namespace render = engine::render;

namespace {

// A file that cannot be opened gives an empty vector, not an error here; the check on Bake() in
// Atlas() is where it would show.
std::vector<std::uint8_t> ReadFont(const char* name) {
    std::ifstream in(std::string(HL_SOURCE_DIR) + "/assets/fonts/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Baking takes a moment; one atlas serves the whole suite.
const render::FontAtlas& Atlas() {
    // The lambda runs once, on the first call, so a failed bake is reported in whichever test asks
    // first.
    static const render::FontAtlas atlas = [] {
        render::FontAtlas a;
        EXPECT_TRUE(a.Bake(ReadFont("DejaVuSans.ttf"), ReadFont("DejaVuSans-Bold.ttf")));
        return a;
    }();
    return atlas;
}

// The rectangle starts at (10, 20) rather than at the origin, so a layout that forgot to add its
// position would miss the expected places.
render::UiText Text(std::string s, float width, float height = 200.f) {
    render::UiText t;
    t.text = std::move(s);
    t.pixelSize = 20.f;
    t.rect = {{10.f, 20.f}, {width, height}};
    return t;
}

// Counts lines by the bottom edges of the quads, which is what tops holds. Letters of one line end
// at different heights, so edges less than 8 pixels apart count as one line: 40 and 45 are one, 40
// and 63 are two. Suited to the 20-pixel text used here; lines without glyphs are not counted.
int LineCount(const std::vector<render::GlyphQuad>& quads) {
    std::vector<float> tops;
    for (const auto& q : quads) {
        bool known = false;
        for (float t : tops)
            known = known || std::abs(t - q.max.y) < 8.f;
        if (!known) tops.push_back(q.max.y);
    }
    return static_cast<int>(tops.size());
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // In the overlong and surrogate cases each byte gives its own U+FFFD, two and three of them.
    // Decoding goes on right after a bad byte: the z behind 0xFF survives.
    const Case cases[] = {
        {"abc", U"abc"},
        {"caf\xC3\xA9", U"caf\u00E9"},
        {"\xE2\x80\xA6", U"\u2026"},
        {"\xF0\x9F\x8D\x9E", U"\U0001F35E"},
        {"a\xFFz", U"a\uFFFDz"},                  // invalid lead byte
        {"\xC3", U"\uFFFD"},                      // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong encoding
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::DecodeUtf8(c.in), c.out) << c.in;
}

TEST(TextLayout, BakesTheCharacterSetOfBothStyles) {
    const render::FontAtlas& atlas = Atlas();
    ASSERT_TRUE(atlas.IsBaked());
    // Limits the area, not each side.
    EXPECT_LE(atlas.Width() * atlas.Height(), 1024 * 1024);
    for (char32_t c : {U'A', U'g', U'\u2026', U'\u2605', U'\u2192'}) {
        EXPECT_GT(atlas.Glyph(render::FontStyle::Regular, c).size.x, 0.f) << static_cast<int>(c);
        EXPECT_GT(atlas.Glyph(render::FontStyle::Bold, c).size.x, 0.f) << static_cast<int>(c);
    }
    // A missing code point draws as '?', not as nothing.
    EXPECT_EQ(atlas.Glyph(render::FontStyle::Regular, U'\u4E00').uvMin,
              atlas.Glyph(render::FontStyle::Regular, U'?').uvMin);
    // A different advance for the same letter shows that the two styles do not share one set of
    // glyphs.
    EXPECT_GT(atlas.Glyph(render::FontStyle::Bold, U'm').advance,
              atlas.Glyph(render::FontStyle::Regular, U'm').advance);
}

TEST(TextLayout, ABrokenFontFileIsRefusedWithAMessage) {
    engine::log::ScopedCapture log;
    render::FontAtlas atlas;
    const std::vector<std::uint8_t> junk(64, 0x5A);
    EXPECT_FALSE(atlas.Bake(junk, {}));
    EXPECT_FALSE(atlas.IsBaked());
    EXPECT_TRUE(log.Contains("Font: cannot read the regular font file"));
    std::vector<render::GlyphQuad> quads;
    // Layout with an atlas that was never baked is allowed: it reports a size of zero and adds no
    // quads.
    EXPECT_EQ(render::LayoutText(atlas, Text("nothing to draw", 100.f), quads), glm::vec2(0.f));
    EXPECT_TRUE(quads.empty());
}

TEST(TextLayout, WrapsAtSpacesInsideTheRect) {
    std::vector<render::GlyphQuad> quads;
    const render::UiText t = Text("Go to the bathroom and brush your teeth.", 150.f);
    const glm::vec2 size = render::LayoutText(Atlas(), t, quads);
    EXPECT_GE(LineCount(quads), 3);
    // Half a pixel is left for rounding.
    EXPECT_LE(size.x, 150.f + 0.5f);
    // Glyph quads carry the distance-field margin (5 baked pixels, under 3 screen pixels here).
    for (const auto& q : quads) {
        EXPECT_GE(q.min.x, t.rect.position.x - 3.f);
        EXPECT_LE(q.max.x, t.rect.position.x + t.rect.size.x + 3.f);
    }
    // Without wrapping the same text is one line wider than the rect.
    render::UiText noWrap = t;
    noWrap.wrap = false;
    // Emptied between layouts, so that the count covers the unwrapped text alone.
    quads.clear();
    EXPECT_GT(render::LayoutText(Atlas(), noWrap, quads).x, 150.f);
    EXPECT_EQ(LineCount(quads), 1);
}

TEST(TextLayout, BreaksWordsLongerThanALineAndHonoursNewlines) {
    std::vector<render::GlyphQuad> quads;
    // There is no space to break at, so the word itself has to be split to fit 60 pixels.
    render::LayoutText(Atlas(), Text("Supercalifragilistic", 60.f), quads);
    EXPECT_GE(LineCount(quads), 3);
    quads.clear();
    render::LayoutText(Atlas(), Text("one\ntwo\n\nfour", 500.f), quads);
    EXPECT_EQ(LineCount(quads), 3);  // the empty line has no glyphs
    const glm::vec2 size = render::MeasureText(Atlas(), Text("one\ntwo\n\nfour", 500.f));
    // Four lines, the empty one included: three line advances plus the 20 pixels of the last line.
    // The quads show only three lines, so the height has to be measured.
    EXPECT_NEAR(size.y, 3.f * render::LineAdvance(Atlas(), render::FontStyle::Regular, 20.f) + 20.f,
                1.f);
}

TEST(TextLayout, AlignsInsideTheRect) {
    struct Case {
        render::HAlign h;
        render::VAlign v;
        float expectX;  // block left edge relative to the rect, as a fraction of the free width
        float expectY;
    };
    const Case cases[] = {{render::HAlign::Left, render::VAlign::Top, 0.f, 0.f},
                          {render::HAlign::Center, render::VAlign::Middle, 0.5f, 0.5f},
                          {render::HAlign::Right, render::VAlign::Bottom, 1.f, 1.f}};
    for (const Case& c : cases) {
        render::UiText t = Text("Score 120", 300.f, 100.f);
        t.hAlign = c.h;
        t.vAlign = c.v;
        std::vector<render::GlyphQuad> quads;
        const glm::vec2 size = render::LayoutText(Atlas(), t, quads);
        ASSERT_FALSE(quads.empty());
        float left = 1e9f;
        for (const auto& q : quads)
            left = std::min(left, q.min.x);
        // The free width is what the block leaves over. A block 100 wide in the 300 of this
        // rectangle leaves 200, so centred text starts at 10 + 0.5 * 200 = 110.
        const float expectedLeft = t.rect.position.x + c.expectX * (t.rect.size.x - size.x);
        // The glyph quads reach a little beyond the letters because of their distance-field
        // margin, hence the 3 pixels.
        EXPECT_NEAR(left, expectedLeft, 3.f);
        float bottom = -1e9f;
        for (const auto& q : quads)
            bottom = std::max(bottom, q.max.y);
        const float blockTop = t.rect.position.y + c.expectY * (t.rect.size.y - size.y);
        EXPECT_GT(bottom, blockTop);
        EXPECT_LT(bottom, blockTop + size.y + 3.f);
    }
}

TEST(UiGeometry, KeepsItemOrderAndBatchesUntilTheImageChanges) {
    const render::TextureId a{1 | (1u << 16)}, b{2 | (1u << 16)};
    std::vector<render::UiItem> items;
    items.push_back(render::UiFill{{{0, 0}, {10, 10}}, {1, 0, 0, 1}, 5.f});
    items.push_back(render::UiText{.text = "Hi", .pixelSize = 20.f, .rect = {{0, 0}, {100, 30}}});
    items.push_back(render::UiImage{{{0, 0}, {10, 10}}, a});
    items.push_back(render::UiFill{{{0, 0}, {10, 10}}, {0, 1, 0, 1}});
    items.push_back(render::UiImage{{{0, 0}, {10, 10}}, b});
    // Zero width, though it has a height: it must add neither vertices nor a batch.
    items.push_back(render::UiFill{{{0, 0}, {0, 10}}, {0, 0, 1, 1}});  // empty: skipped
    render::UiGeometry g;
    render::BuildUiGeometry(items, Atlas(), g);
    // Six quads of four vertices each, 24 in all.
    ASSERT_EQ(g.vertices.size(), 6u * 4u);  // fill, 2 glyphs, image, fill, image
    // Fills and text never start a batch here; only a second image does. The first batch holds
    // quads 0 to 4, including the fill after image a, and the second starts at quad 5 with image
    // b.
    ASSERT_EQ(g.batches.size(), 2u);
    EXPECT_EQ(g.batches[0].image, a);
    EXPECT_EQ(g.batches[0].quadCount, 5u);
    EXPECT_EQ(g.batches[1].image, b);
    EXPECT_EQ(g.batches[1].firstQuad, 5u);
    // Mode tells the kinds apart: 0 for a fill, 1 for a glyph, 2 for an image. With four vertices
    // to a quad, vertex 4 opens the first glyph and vertex 12 the image in quad 3.
    EXPECT_EQ(g.vertices[0].mode, 0.f);
    EXPECT_EQ(g.vertices[4].mode, 1.f);
    EXPECT_EQ(g.vertices[12].mode, 2.f);
    // Image v0 sits at the bottom edge: the top-left corner samples v1.
    EXPECT_EQ(g.vertices[12].uv, glm::vec2(0.f, 1.f));
}

}  // namespace
