#pragma once
// How a dirt layer looks on screen: grime rather than a flat coat. Over the layer's own colour
// and alpha it lays a fixed pattern of smudges (soft blotches, thicker in places, thin in
// others), darker streaks and specks, so a dirty fridge reads as dirty, not as a missing
// texture. Only the picture changes: the layer itself, whose alpha the cleaning counts, is not
// touched, and a cleaned texel (alpha 0) stays clean.
//
//   engine::render::GrimePattern pattern(layer.width(), layer.height());   // once per size
//   std::vector<std::uint8_t> rgba;
//   pattern.Apply(layer, rgba);   // width * height * 4 bytes to upload

#include <cstdint>
#include <vector>

namespace engine {
class PaintLayer;
}

namespace engine::render {

/// The pattern for layers of one size: how much each texel's colour is shaded and how much of
/// its alpha shows.
class GrimePattern {
public:
    GrimePattern() = default;
    GrimePattern(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The layer's texels as grime (RGBA8, the layer's row order), into `out`; a layer of
    /// another size than the pattern's is copied as it is.
    void Apply(const PaintLayer& layer, std::vector<std::uint8_t>& out) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint16_t> shade_;  ///< colour factor, 1/256 steps
    std::vector<std::uint16_t> cover_;  ///< alpha factor, 1/256 steps
};

/// The pattern's strength at (u, v) in 0..1 across the layer: 0 a thin film, 1 thick grime.
float GrimeAt(float u, float v);

}  // namespace engine::render
