#pragma once
// The smaller levels of an RGBA8 texture (or a stack of layers), made on the CPU.
// A software rasteriser's glGenerateMipmap costs a tenth of a second the first time (llvmpipe
// builds a blit for it) and again for a texture array; halving the game's textures here takes
// well under a millisecond.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine::render {

/// The size of the level below one of `size` texels: half, rounded down, at least 1.
inline int HalfSize(int size) {
    return size > 1 ? size / 2 : 1;
}

/// One level below `texels` (`layers` images of `width` x `height` texels of 4 bytes, one after
/// another), HalfSize(width) x HalfSize(height) each: every texel the rounded mean of the 2 x 2
/// above it (at an odd or single edge the last row or column counts twice).
std::vector<std::uint8_t> HalveRgba(std::span<const std::uint8_t> texels, int width, int height,
                                    int layers = 1);

/// Hands each level below `texels` to `level` in turn, from level 1 down to 1 x 1: its number,
/// its size and its texels (`layers` images of that size).
void ForEachSmallerLevel(
    std::span<const std::uint8_t> texels, int width, int height, int layers,
    const std::function<void(int level, int width, int height, const std::uint8_t* texels)>& level);

}  // namespace engine::render
