#pragma once
// A file of small images made at build time (tools/texture_bake), so that the game loads in a
// moment what takes long to draw: the material layers and the icon atlas.
//
//   std::vector<std::uint8_t> file = engine::render::SaveTexturePack(images);
//   std::vector<engine::render::PackedImage> loaded;
//   std::string error;
//   if (!engine::render::LoadTexturePack(file, loaded, error)) log::Warning(error);
//
// Layout, little-endian: "HLTP", version (u32), image count (u32); per image the name's length
// (u32) and its bytes, width, height and channels (u32 each), then width x height x channels
// bytes, row 0 first. Channels: 1 grey, 2 grey and alpha, 4 RGBA.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

/// One image of the pack.
struct PackedImage {
    std::string name;  ///< letters, digits, '_', '-', '/'; unique in its pack
    int width = 0, height = 0;
    int channels = 0;                  ///< 1 grey, 2 grey + alpha, 4 RGBA
    std::vector<std::uint8_t> texels;  ///< width x height x channels, row 0 first
};

/// The pack's bytes; the images keep their order.
std::vector<std::uint8_t> SaveTexturePack(std::span<const PackedImage> images);

/// Reads a pack; on false `error` says what is wrong and `out` is empty.
[[nodiscard]] bool LoadTexturePack(std::span<const std::uint8_t> file,
                                   std::vector<PackedImage>& out, std::string& error);

/// The image of that name, or null.
const PackedImage* FindPackedImage(std::span<const PackedImage> images, std::string_view name);

/// RGBA8 texels of the image: grey fills red, green and blue; a missing alpha is opaque.
std::vector<std::uint8_t> PackedImageRgba(const PackedImage& image);

}  // namespace engine::render
