#pragma once
// A CPU texture of dirt laid over a surface: RGBA8 texels, alpha is the dirt. Rubbing erases
// alpha; every change bumps a counter so the renderer knows when to upload it again.

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/paint/SoftBrush.h"

namespace engine {

/// One texel, 8 bits per channel.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

/// Converts a 0..1 colour to 8-bit channels (clamped, rounded).
Rgba8 ToRgba8(Color c);

class PaintLayer {
public:
    static constexpr int kMaxSize = 4096;  ///< texels per side, at most

    /// A layer of `width` x `height` texels (each clamped to 1..kMaxSize) filled with `fill`.
    PaintLayer(int width, int height, Color fill);

    int width() const { return width_; }
    int height() const { return height_; }
    /// RGBA8 texels, row by row from v = 0 (the bottom edge) upwards: GL's upload order.
    const std::vector<Rgba8>& texels() const { return texels_; }
    Rgba8 Texel(int x, int y) const { return texels_[static_cast<std::size_t>(y) * width_ + x]; }
    /// The texel under a texture coordinate (clamped to the layer).
    Rgba8 TexelAt(Vec2 uv) const;

    /// Refills every texel (the surface is dirty again).
    void Fill(Color fill);
    /// Erases one dab of `brush` centred on `uv` (0..1 across the layer, may lie outside).
    /// Returns how many texels lost alpha.
    int Erase(Vec2 uv, const SoftBrush& brush);

    /// Changes with every change of the texels; no two layers or states of the process share
    /// a value, so (layer, version) names one content.
    std::uint64_t version() const { return version_; }

private:
    int width_;
    int height_;
    std::vector<Rgba8> texels_;
    std::uint64_t version_;
};

}  // namespace engine
