/*
 * Computes procedural surface patterns as one brightness byte per texel, then widens them to
 * RGBA8. MakeMaterialShade visits the texels, hands each one's u and v to the pattern function of
 * the chosen kind and stores the result as 0 to 255. The patterns build on an integer hash,
 * lattice noise and its three-octave sum, with fixed seeds, so equal arguments give equal layers.
 * MaterialTexelsFromShade is a separate step, so shades obtained elsewhere can be tinted without
 * drawing them again. Apart from one constant lookup table, no state is kept between calls.
 */
#include "platform/render/MaterialTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/math/Elementary.h"

namespace engine::render {
namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;

// A fixed integer hash: the same texels on every machine and in the browser.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // The arithmetic must stay unsigned: these products overflow constantly, which wraps modulo
    // 2^32 here but would be undefined for signed integers.
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Keeps the low 16 bits, so the result has 65536 steps and includes both 0 and 1.
float Random01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFu) / 65535.f;
}

// Value noise on a lattice of `cells` per side that wraps, so the layer tiles.
float TiledNoise(float u, float v, int cells, std::uint32_t seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int i, int j) {
        // The remainder of a negative number is negative in C++, hence the second modulo. With 4
        // cells, i = -1 becomes 3 and i = 4 becomes 0, so the last cell blends back into the
        // first. `cells` must be above zero.
        const auto wi = static_cast<std::uint32_t>(((i % cells) + cells) % cells);
        const auto wj = static_cast<std::uint32_t>(((j % cells) + cells) % cells);
        return Random01(wi, wj, seed);
    };
    // Smoothstep weights flatten the slope at lattice points, which hides the creases plain linear
    // blending would show; fx = 0.25 becomes about 0.156.
    const float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// The weights add up to 1, so the sum stays within 0 to 1. Doubling a whole number of cells keeps
// each octave periodic over the layer.
float Fractal(float u, float v, int cells, std::uint32_t seed) {
    return 0.5f * TiledNoise(u, v, cells, seed) + 0.3f * TiledNoise(u, v, cells * 2, seed + 1) +
           0.2f * TiledNoise(u, v, cells * 4, seed + 2);
}

// Planks along v, five across the layer, each with its own shade, grain and an end joint.
float Wood(float u, float v) {
    constexpr int kPlanks = 5;
    const float across = u * kPlanks;
    const int plank = static_cast<int>(across);
    const float inPlank = across - static_cast<float>(plank);
    const auto p = static_cast<std::uint32_t>(plank);
    const float joint = Random01(p, 0, 7);
    // A random offset per plank staggers the end joints: with joint = 0.3 the seam falls at v =
    // 0.7. The sine below makes two whole turns along v, so the grain still meets at the layer's
    // edge.
    const float along = v + joint;
    const float seamV = std::fmod(along, 1.f);
    const float shade = 0.86f + 0.14f * Random01(p, 1, 7);
    const float wobble = 0.6f * Fractal(u, v, 4, 11);
    const float grain = 0.5f + 0.5f * math::Sin((inPlank * 9.f + wobble * 6.f) * kTau * 0.5f +
                                                math::Sin(along * kTau * 2.f) * 1.5f);
    float value = shade * (0.9f + 0.1f * grain) * (0.94f + 0.06f * Fractal(u, v, 8, 13 + p));
    if (inPlank < 0.03f || inPlank > 0.97f) value *= 0.72f;  // the gap between planks
    if (seamV < 0.008f || seamV > 0.992f) value *= 0.75f;    // an end joint
    return value;
}

// Square tiles, four per side, with lighter grout and a slight shade per tile.
float Tiles(float u, float v) {
    constexpr int kTiles = 4;
    const float x = u * kTiles, y = v * kTiles;
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    const float edge = std::min({fx, 1.f - fx, fy, 1.f - fy});
    // At 256 texels a tile spans 64, so the two outermost texels on each side (0.008 and 0.023)
    // fall under the limit and neighbouring tiles share a grout line four texels wide.
    if (edge < 0.035f) return 0.8f;
    const float tile =
        0.94f + 0.06f * Random01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 21);
    const float bevel = edge < 0.08f ? 0.96f : 1.f;
    return tile * bevel * (0.98f + 0.02f * TiledNoise(u, v, 16, 23));
}

// A fine over-under weave with soft irregular threads.
float Fabric(float u, float v, int size) {
    const int threads = size / 4;
    const float x = u * static_cast<float>(threads), y = v * static_cast<float>(threads);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // Alternate cells in a checkerboard are shaded across u or across v, which reads as threads
    // crossing. A thread is four texels wide; an even thread count is needed for the checkerboard
    // to continue over the wrap.
    const bool warp = ((ix + iy) & 1) == 0;
    const float f = warp ? x - static_cast<float>(ix) : y - static_cast<float>(iy);
    const float thread = 0.82f + 0.18f * math::Sin(f * std::numbers::pi_v<float>);
    return thread * (0.9f + 0.1f * Fractal(u, v, 8, 31));
}

float Plaster(float u, float v) {
    return 0.9f + 0.1f * Fractal(u, v, 16, 41);
}

// Brushed along u: streaks that vary from row to row.
float Metal(float u, float v, int size) {
    // v is a texel centre, so this recovers the row index. Hashing the row alone gives the whole
    // row one streak value.
    const auto row = static_cast<std::uint32_t>(v * static_cast<float>(size));
    const float streak = Random01(row, 0, 51) * 0.6f + TiledNoise(u, v, 4, 53) * 0.4f;
    return 0.84f + 0.16f * streak;
}

// Clear with faint diagonal streaks of reflected light.
float Glass(float u, float v) {
    const float d = std::fmod(u + v, 1.f);
    // Two bell curves, a broad one at d = 0.3 and a narrower, weaker one at 0.42. Both have faded
    // to almost nothing at 0 and 1, so the jump in d where it wraps leaves no line.
    const float streak = math::Exp(-math::Pow((d - 0.3f) * 14.f, 2.f)) +
                         0.6f * math::Exp(-math::Pow((d - 0.42f) * 30.f, 2.f));
    return 0.92f + 0.08f * std::min(streak, 1.f);
}

}  // namespace

// The wood and tile figures depend on kPlanks and kTiles: 1.25 repeats make a layer 0.8 m wide,
// and 0.8 / 5 = 0.16 m per plank, 0.8 / 4 = 0.2 m per tile. Change them together.
float MaterialRepeatsPerMetre(MaterialKind kind) {
    switch (kind) {
        case MaterialKind::Wood:
            return 1.25f;  // planks of 16 cm, as floorboards and a table's boards are
        case MaterialKind::Tiles:
            return 1.25f;  // tiles of 20 cm
        case MaterialKind::Fabric:
            return 3.f;
        case MaterialKind::Plaster:
            return 0.5f;
        case MaterialKind::Metal:
            return 2.f;
        case MaterialKind::Glass:
            return 0.7f;
        case MaterialKind::None:
            break;
    }
    return 1.f;
}

std::vector<std::uint8_t> MakeMaterialShade(MaterialKind kind, int size) {
    size = std::max(size, 1);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size, 255);
    if (kind == MaterialKind::None) return out;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Sampling at texel centres keeps u and v strictly between 0 and 1, so Wood never
            // computes a sixth plank.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            float value = 1.f;
            switch (kind) {
                case MaterialKind::Wood:
                    value = Wood(u, v);
                    break;
                case MaterialKind::Tiles:
                    value = Tiles(u, v);
                    break;
                case MaterialKind::Fabric:
                    value = Fabric(u, v, size);
                    break;
                case MaterialKind::Plaster:
                    value = Plaster(u, v);
                    break;
                case MaterialKind::Metal:
                    value = Metal(u, v, size);
                    break;
                case MaterialKind::Glass:
                    value = Glass(u, v);
                    break;
                case MaterialKind::None:
                    break;
            }
            // Rounds rather than truncates; the grout's 0.8 is stored as 204.
            out[static_cast<std::size_t>(y) * size + x] =
                static_cast<std::uint8_t>(std::lround(255.f * std::clamp(value, 0.f, 1.f)));
        }
    }
    return out;
}

std::vector<std::uint8_t> MaterialTexelsFromShade(std::span<const std::uint8_t> shade) {
    // A touch warmer in the dark parts, so wood and fabric do not turn grey. A table of the 256
    // shades: the layers are loaded at start, a hundred thousand texels.
    static const auto warm = [] {
        std::array<std::array<std::uint8_t, 2>, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const float c = static_cast<float>(v) / 255.f;
            // Green and blue lose a little more the darker the shade, while black and white stay
            // neutral: 128 becomes (128, 127, 125).
            t[v][0] = static_cast<std::uint8_t>(std::lround(255.f * c * (0.985f + 0.015f * c)));
            t[v][1] = static_cast<std::uint8_t>(std::lround(255.f * c * (0.96f + 0.04f * c)));
        }
        return t;
    }();
    // Filling with 255 also sets alpha, which the loop leaves alone, so every texel is opaque.
    std::vector<std::uint8_t> out(shade.size() * 4, 255);
    for (std::size_t i = 0; i < shade.size(); ++i) {
        out[i * 4] = shade[i];
        out[i * 4 + 1] = warm[shade[i]][0];
        out[i * 4 + 2] = warm[shade[i]][1];
    }
    return out;
}

std::vector<std::uint8_t> MakeMaterialTexture(MaterialKind kind, int size) {
    return MaterialTexelsFromShade(MakeMaterialShade(kind, size));
}

// The views point at string literals and stay valid for the whole run. A value outside the enum
// also yields "none".
std::string_view MaterialKindName(MaterialKind kind) {
    switch (kind) {
        case MaterialKind::Wood:
            return "wood";
        case MaterialKind::Tiles:
            return "tiles";
        case MaterialKind::Fabric:
            return "fabric";
        case MaterialKind::Plaster:
            return "plaster";
        case MaterialKind::Metal:
            return "metal";
        case MaterialKind::Glass:
            return "glass";
        case MaterialKind::None:
            break;
    }
    return "none";
}

}  // namespace engine::render
