#include "platform/render/TextureMips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::render::ForEachSmallerLevel;
using engine::render::HalfSize;
using engine::render::HalveRgba;

// Texel (x, y) of layer `layer` in a stack of `size` x `size` RGBA squares.
const std::uint8_t* Texel(const std::vector<std::uint8_t>& t, int size, int layer, int x, int y) {
    return &t[((static_cast<std::size_t>(layer) * size + y) * size + x) * 4];
}

TEST(TextureMips, EachTexelIsTheRoundedMeanOfItsFourAndLayersStayApart) {
    constexpr int kSize = 4;
    std::vector<std::uint8_t> t(kSize * kSize * 4 * 2);
    for (int layer = 0; layer < 2; ++layer) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                std::uint8_t* p = &t[((layer * kSize + y) * kSize + x) * 4];
                // Layer 0: a black and white checker; layer 1: a red ramp across x, opaque.
                const std::uint8_t v = (x + y) % 2 ? 255 : 0;
                p[0] = layer == 0 ? v : static_cast<std::uint8_t>(x * 80);
                p[1] = layer == 0 ? v : 0;
                p[2] = layer == 0 ? v : 0;
                p[3] = 255;
            }
        }
    }
    const std::vector<std::uint8_t> half = HalveRgba(t, kSize, kSize, 2);
    ASSERT_EQ(half.size(), 2u * 2 * 4 * 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            const std::uint8_t* grey = Texel(half, 2, 0, x, y);
            EXPECT_EQ(grey[0], 128);  // (0 + 255 + 255 + 0 + 2) / 4, rounded
            EXPECT_EQ(grey[3], 255);
            const std::uint8_t* red = Texel(half, 2, 1, x, y);
            EXPECT_EQ(red[0], x == 0 ? 40 : 200);  // means of 0, 80 and of 160, 240
            EXPECT_EQ(red[1], 0);
        }
    }
    const std::vector<std::uint8_t> one = HalveRgba(half, 2, 2, 2);
    ASSERT_EQ(one.size(), 4u * 2);
    EXPECT_EQ(one[0], 128);
    EXPECT_EQ(one[4], 120);  // the whole ramp's mean
}

// A texture of any size: 3 x 1 halves to 1 x 1 from its first two texels (the GL rule, half
// rounded down), and a single column keeps its width.
TEST(TextureMips, OddAndThinSizesHalveToAtLeastOneTexel) {
    EXPECT_EQ(HalfSize(5), 2);
    EXPECT_EQ(HalfSize(1), 1);
    const std::vector<std::uint8_t> row = {10, 0, 0, 255, 30, 0, 0, 255, 200, 0, 0, 255};
    const std::vector<std::uint8_t> one = HalveRgba(row, 3, 1);
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(one[0], 20);
    EXPECT_EQ(one[3], 255);
    const std::vector<std::uint8_t> column = {0, 0, 0, 0, 100, 0, 0, 0, 7, 7, 7, 7, 9, 9, 9, 9};
    const std::vector<std::uint8_t> half = HalveRgba(column, 1, 4);
    ASSERT_EQ(half.size(), 8u);
    EXPECT_EQ(half[0], 50);
    EXPECT_EQ(half[4], 8);
}

TEST(TextureMips, EveryLevelDownToOneTexelIsHandedOnOnce) {
    const std::vector<std::uint8_t> image(5 * 2 * 4 * 3, 90);  // 5 x 2, three layers
    std::vector<std::vector<int>> seen;
    ForEachSmallerLevel(image, 5, 2, 3, [&](int level, int w, int h, const std::uint8_t* t) {
        seen.push_back({level, w, h, t[0], t[w * h * 4 * 3 - 1]});
    });
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 2, 1, 90, 90}, {2, 1, 1, 90, 90}}));
}

}  // namespace
