// The drawn icon set: every icon covers a fair part of its cell, stays inside it (so neighbours
// never bleed into each other) and differs from every other icon.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/IconAtlas.h"

namespace render = engine::render;

namespace {

TEST(IconAtlas, EveryIconIsDrawnInsideItsCellAndLooksLikeNoOther) {
    const render::IconAtlasImage atlas = render::MakeIconAtlas();
    // The cells lie side by side in a single row, which is why the pixel lookup below shifts x by
    // icon * n and leaves y alone.
    ASSERT_EQ(atlas.width, render::kIconCellSize * render::kIconShapeCount);
    ASSERT_EQ(atlas.rgba.size(), static_cast<std::size_t>(atlas.width) * atlas.height * 4);
    const int n = render::kIconCellSize;
    auto alpha = [&](int icon, int x, int y) {
        return atlas.rgba[(static_cast<std::size_t>(y) * atlas.width + icon * n + x) * 4 + 3];
    };
    for (int k = 0; k < render::kIconShapeCount; ++k) {
        int covered = 0, onEdge = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                covered += alpha(k, x, y) > 128;
                // Stricter than the coverage count: even the faintest alpha on the border counts,
                // since filtering could carry it into the neighbouring cell.
                if (x == 0 || y == 0 || x == n - 1 || y == n - 1) onEdge += alpha(k, x, y) > 0;
            }
        }
        // Shape 0 must be empty, so it skips the coverage limits, and the comparison below starts
        // at 1.
        if (k == 0) {
            EXPECT_EQ(covered, 0) << "None draws nothing";
            continue;
        }
        EXPECT_GT(covered, n * n / 10) << "icon " << k << " is too faint";
        EXPECT_LT(covered, n * n * 7 / 10) << "icon " << k << " is a blob";
        EXPECT_EQ(onEdge, 0) << "icon " << k << " touches its cell's edge";
        // Comparing only with earlier icons visits each pair once. A pixel counts when the alphas
        // differ by more than half the range, and over a fortieth of the cell must do so.
        for (int j = 1; j < k; ++j) {
            int differ = 0;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    differ += std::abs(alpha(k, x, y) - alpha(j, x, y)) > 128;
            EXPECT_GT(differ, n * n / 40) << "icons " << j << " and " << k << " look alike";
        }
    }
    // x and z are the left and right edges, one cell apart.
    const glm::vec4 uv = render::IconUv(render::IconShape::Gem);
    EXPECT_FLOAT_EQ(uv.z - uv.x, 1.f / render::kIconShapeCount);
    EXPECT_FLOAT_EQ(uv.x, static_cast<float>(render::IconShape::Gem) / render::kIconShapeCount);
}

}  // namespace
