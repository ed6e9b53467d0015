// The surface textures the renderer makes: each tiles without a seam, keeps a colour laid under
// it close to itself, and has the structure that names it (plank gaps, grout lines).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/MaterialTextures.h"

namespace render = engine::render;
using render::MaterialKind;

namespace {

float At(const std::vector<std::uint8_t>& t, int size, int x, int y) {
    return t[(static_cast<std::size_t>(y) * size + x) * 4] / 255.f;
}

TEST(MaterialTextures, EachLayerTilesKeepsItsColourAndHasDetail) {
    constexpr int n = render::kMaterialTextureSize;
    for (int k = 1; k < render::kMaterialKindCount; ++k) {
        const auto kind = static_cast<MaterialKind>(k);
        const std::vector<std::uint8_t> t = render::MakeMaterialTexture(kind);
        ASSERT_EQ(t.size(), std::size_t{n} * n * 4);
        double sum = 0, sumSq = 0;
        float edgeJump = 0, innerJump = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const float v = At(t, n, x, y);
                sum += v;
                sumSq += v * v;
                EXPECT_EQ(t[(static_cast<std::size_t>(y) * n + x) * 4 + 3], 255) << "layer " << k;
            }
            // Across the wrap the step is no larger than steps inside the layer.
            edgeJump = std::max(edgeJump, std::abs(At(t, n, n - 1, y) - At(t, n, 0, y)));
            for (int x = 1; x < n; ++x)
                innerJump = std::max(innerJump, std::abs(At(t, n, x, y) - At(t, n, x - 1, y)));
        }
        const double mean = sum / (n * n);
        const double spread = std::sqrt(sumSq / (n * n) - mean * mean);
        EXPECT_GT(mean, 0.8) << "layer " << k << " darkens its colour too much";
        EXPECT_GT(spread, 0.01) << "layer " << k << " is flat";
        EXPECT_LE(edgeJump, innerJump + 0.02f) << "layer " << k << " shows a seam";
    }
    const std::vector<std::uint8_t> plain = render::MakeMaterialTexture(MaterialKind::None, 4);
    EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](auto b) { return b == 255; }));
}

TEST(MaterialTextures, TilesHaveGroutAndPlanksHaveGaps) {
    constexpr int n = render::kMaterialTextureSize;
    const auto tiles = render::MakeMaterialTexture(MaterialKind::Tiles);
    // Four tiles per side: grout at 0, 1/4, 1/2, 3/4 of the layer; tile faces in between.
    EXPECT_LT(At(tiles, n, n / 4, n / 8), At(tiles, n, n / 8, n / 8) - 0.1f);
    EXPECT_LT(At(tiles, n, n / 8, n / 2), At(tiles, n, n / 8, n * 3 / 8) - 0.1f);
    const auto wood = render::MakeMaterialTexture(MaterialKind::Wood);
    // Five planks across u: the gap between the first two is darker than the middle of one.
    float gap = 0, middle = 0;
    for (int y = 0; y < n; ++y) {
        gap += At(wood, n, n / 5, y);
        middle += At(wood, n, n / 10, y);
    }
    EXPECT_LT(gap, middle * 0.9f);
}

}  // namespace
