#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/paint/PaintLayer.h"
#include "platform/paint/SoftBrush.h"
#include "platform/render/DirtGrime.h"

namespace render = engine::render;

// The dirt shows as smudges of many strengths over its own colour, the layer the cleaning counts
// stays as it was, and what the finger wiped clean stays clean on screen.
TEST(DirtGrime, SmudgesTheFlatCoatButKeepsTheLayerAndTheCleanedPatch) {
    engine::PaintLayer layer(64, 64, engine::Color(0.45f, 0.36f, 0.22f, 1.f));
    engine::SoftBrush brush{.radius = 0.2f, .hardness = 1.f, .strength = 1.f};
    for (int i = 0; i < 4; ++i)
        layer.Erase({0.25f, 0.5f}, brush);
    const std::vector<engine::Rgba8> before = layer.texels();
    const render::GrimePattern pattern(64, 64);
    std::vector<std::uint8_t> rgba;
    pattern.Apply(layer, rgba);
    ASSERT_EQ(rgba.size(), 64u * 64u * 4u);
    EXPECT_EQ(layer.texels(), before);

    // The dirty right half: coverage and shade vary widely, never beyond the layer's own.
    int lowAlpha = 255, highAlpha = 0, lowRed = 255, highRed = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 40; x < 64; ++x) {
            const std::uint8_t* t = &rgba[(y * 64 + x) * 4];
            const engine::Rgba8 own = layer.Texel(x, y);
            EXPECT_LE(t[3], own.a);
            lowAlpha = std::min<int>(lowAlpha, t[3]), highAlpha = std::max<int>(highAlpha, t[3]);
            lowRed = std::min<int>(lowRed, t[0]), highRed = std::max<int>(highRed, t[0]);
        }
    }
    EXPECT_GT(highAlpha - lowAlpha, 100) << "thick and thin grime, not one flat coat";
    EXPECT_GT(highRed - lowRed, 30) << "darker smudges and streaks";
    EXPECT_GT(highAlpha, 200);
    // The wiped patch: every cleaned texel is clear on screen too.
    const engine::Rgba8 wiped = layer.Texel(16, 32);
    ASSERT_EQ(wiped.a, 0);
    EXPECT_EQ(rgba[(32 * 64 + 16) * 4 + 3], 0);

    // A layer of another size than the pattern is shown as it is.
    engine::PaintLayer other(8, 8, engine::Color(0.5f, 0.4f, 0.3f, 1.f));
    pattern.Apply(other, rgba);
    ASSERT_EQ(rgba.size(), 8u * 8u * 4u);
    EXPECT_EQ(rgba[3], other.Texel(0, 0).a);
}
