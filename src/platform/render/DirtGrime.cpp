/*
 * Computes a grime pattern from hashed grid noise and multiplies a paint layer's texels by it. The
 * constructor does the costly noise once per size and stores two factors per texel, so Apply only
 * has to multiply. The hash depends on nothing but coordinates, so two patterns of one size are
 * identical.
 */
#include "platform/render/DirtGrime.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/PaintLayer.h"

namespace engine::render {
namespace {

float Hash(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Smooth value noise on a grid of `cells` per side, repeating across the layer.
float Noise(float u, float v, int cells) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    fx = fx * fx * (3.f - 2.f * fx);
    fy = fy * fy * (3.f - 2.f * fy);
    // Wraps grid corners so the right edge meets the left; adding cells first handles negatives,
    // since -1 % 4 is -1 in C++ and must become 3.
    auto at = [cells](int i, int j) {
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells);
    };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

}  // namespace

float GrimeAt(float u, float v) {
    // Blotches of a few sizes, then the thick cores of the smudges.
    const float blotch = 0.55f * Noise(u, v, 4) + 0.3f * Noise(u, v, 9) + 0.15f * Noise(u, v, 23);
    // The weights above sum to 1, so blotch stays in 0..1: up to 0.3 gives 0, 0.51 gives 0.5, and
    // 0.72 or more gives 1.
    return Smooth(0.3f, 0.72f, blotch);
}

GrimePattern::GrimePattern(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    const std::size_t n = static_cast<std::size_t>(width_) * height_;
    shade_.resize(n);
    cover_.resize(n);
    for (int y = 0; y < height_; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height_);
        for (int x = 0; x < width_; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width_);
            const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            const float grime = GrimeAt(u, v);
            // Streaks running down (drips, wiped marks) and dark specks.
            const float streak = Noise(u, v * 0.12f, 23);
            const float speck = Hash(x * 7 + 3, y * 13 + 5) > 0.982f ? 1.f : 0.f;
            // Thin spots come out slightly lighter than the layer, up to 1.08; full grime, streak
            // and speck together leave 0.16.
            const float shade =
                std::clamp(1.08f - 0.42f * grime - 0.2f * streak - 0.3f * speck, 0.f, 1.2f);
            // The grime thins out unevenly towards the layer's borders, so no straight edge
            // shows where the dirty patch ends.
            const float border = std::min({u, 1.f - u, v, 1.f - v}) * 9.f;
            // Depending on the noise, the fade reaches full strength between about 7% and 15% of
            // the side in from the border.
            const float fade = Smooth(0.f, 1.f, border - 0.35f + 0.7f * Noise(u, v, 11));
            const float cover = fade * std::clamp(0.32f + 0.68f * grime + 0.15f * speck, 0.f, 1.f);
            // 256 stands for a factor of 1, and 1.08 becomes 276, which is why a byte would not
            // do.
            shade_[i] = static_cast<std::uint16_t>(std::lround(shade * 256.f));
            cover_[i] = static_cast<std::uint16_t>(std::lround(cover * 256.f));
        }
    }
}

void GrimePattern::Apply(const PaintLayer& layer, std::vector<std::uint8_t>& out) const {
    const std::vector<Rgba8>& texels = layer.texels();
    out.resize(texels.size() * 4);
    const bool fits = layer.width() == width_ && layer.height() == height_;
    for (std::size_t i = 0; i < texels.size(); ++i) {
        const Rgba8 t = texels[i];
        // A factor of 256 returns each channel unchanged after the shift by 8, which makes the
        // plain copy.
        const unsigned shade = fits ? shade_[i] : 256u, cover = fits ? cover_[i] : 256u;
        // Shades above 256 can overshoot: 250 * 276 >> 8 is 269, so the result is capped at 255.
        auto scaled = [](unsigned c, unsigned f) {
            return static_cast<std::uint8_t>(std::min(255u, (c * f) >> 8));
        };
        std::uint8_t* o = &out[i * 4];
        o[0] = scaled(t.r, shade);
        o[1] = scaled(t.g, shade);
        o[2] = scaled(t.b, shade);
        o[3] = scaled(t.a, cover);
    }
}

}  // namespace engine::render
