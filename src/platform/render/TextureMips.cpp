/*
 * Shrinks RGBA8 images by averaging blocks of 2 x 2 texels. ForEachSmallerLevel feeds each result
 * of HalveRgba back in as the next input until it reaches 1 x 1, so a level is built from the one
 * above it and not from the full image.
 */
#include "platform/render/TextureMips.h"

#include <algorithm>
#include <cstddef>

namespace engine::render {

std::vector<std::uint8_t> HalveRgba(std::span<const std::uint8_t> texels, int width, int height,
                                    int layers) {
    const int w = HalfSize(width), h = HalfSize(height);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4 * layers);
    const auto at = [&](int layer, int x, int y, int c) {
        return texels[((static_cast<std::size_t>(layer) * height + y) * width + x) * 4 + c];
    };
    std::size_t o = 0;
    for (int layer = 0; layer < layers; ++layer) {
        for (int y = 0; y < h; ++y) {
            // The clamp matters when a side is 1: row 1 does not exist, so row 0 is read twice.
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < w; ++x) {
                const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
                for (int c = 0; c < 4; ++c) {
                    const int sum = at(layer, x0, y0, c) + at(layer, x1, y0, c) +
                                    at(layer, x0, y1, c) + at(layer, x1, y1, c);
                    // Adding 2 before dividing rounds to nearest: a sum of 10 gives 3, and the
                    // largest sum, 1020, still gives 255.
                    out[o++] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
    }
    return out;
}

void ForEachSmallerLevel(std::span<const std::uint8_t> texels, int width, int height, int layers,
                         const std::function<void(int level, int width, int height,
                                                  const std::uint8_t* texels)>& level) {
    std::vector<std::uint8_t> below = HalveRgba(texels, width, height, layers);
    for (int l = 1, w = HalfSize(width), h = HalfSize(height);; ++l) {
        // The texel pointer holds only during this call, because `below` is replaced right after
        // it. An 8 x 2 image is handed over as 4 x 1, 2 x 1 and 1 x 1.
        level(l, w, h, below.data());
        if (w == 1 && h == 1) return;
        below = HalveRgba(below, w, h, layers);
        w = HalfSize(w);
        h = HalfSize(h);
    }
}

}  // namespace engine::render
