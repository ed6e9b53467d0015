/*
 * Holds the dirt texels and wears down their alpha one brush dab at a time. Each change to the
 * content takes a fresh number from a counter shared by the whole process, so readers can compare
 * versions instead of texels.
 */
#include "platform/paint/PaintLayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// The first number handed out is 1, so 0 can stand for no version seen. The atomic keeps numbers
// distinct across threads.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
}  // namespace

Rgba8 ToRgba8(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

PaintLayer::PaintLayer(int width, int height, Color fill)
    : width_(std::clamp(width, 1, kMaxSize)),
      height_(std::clamp(height, 1, kMaxSize)),
      version_(NextVersion()) {
    texels_.assign(static_cast<std::size_t>(width_) * height_, ToRgba8(fill));
}

Rgba8 PaintLayer::TexelAt(Vec2 uv) const {
    // A coordinate of exactly 1 would land one past the last texel; the clamp brings it back.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * width_)), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * height_)), 0, height_ - 1);
    return Texel(x, y);
}

void PaintLayer::Fill(Color fill) {
    std::fill(texels_.begin(), texels_.end(), ToRgba8(fill));
    version_ = NextVersion();
}

int PaintLayer::Erase(Vec2 uv, const SoftBrush& brush) {
    const float radius = brush.radius * static_cast<float>(width_);  // in texels
    const float strength = std::clamp(brush.strength, 0.f, 1.f) * 255.f;
    // The negated comparisons also turn away NaN, which a plain <= 0 test would let through.
    if (!(radius > 0.f) || !(strength > 0.f) || !std::isfinite(uv.x) || !std::isfinite(uv.y))
        return 0;
    const float inner = radius * std::clamp(brush.hardness, 0.f, 1.f);
    const float cx = uv.x * static_cast<float>(width_);
    const float cy = uv.y * static_cast<float>(height_);
    // The dab's bounding box is cut to the layer; a dab wholly outside leaves an empty range and
    // changes nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + radius)));
    int changed = 0;
    for (int y = y0; y <= y1; ++y) {
        // Distances are taken from texel centres, hence the half.
        const float dy = static_cast<float>(y) + 0.5f - cy;
        Rgba8* row = texels_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= radius || row[x].a == 0) continue;
            float falloff = 1.f;
            if (d > inner) {
                // Only reached with inner < d < radius, so the divisor is above zero even at
                // hardness 1. With radius 10, inner 5 and d 7.5, t is 0.5 and so is the falloff.
                const float t = (d - inner) / (radius - inner);
                falloff = 1.f - t * t * (3.f - 2.f * t);  // smoothstep down to the rim
            }
            const int remove = static_cast<int>(std::lround(strength * falloff));
            if (remove <= 0) continue;
            // The subtraction is done in int, so it stops at 0 instead of wrapping round.
            row[x].a = static_cast<std::uint8_t>(std::max(0, row[x].a - remove));
            ++changed;
        }
    }
    // A dab that removed nothing keeps the version, which spares readers needless work.
    if (changed > 0) version_ = NextVersion();
    return changed;
}

}  // namespace engine
