#pragma once
// The textures the renderer needs before its first frame (the material layers and the icon
// atlas), read from the pack that tools/texture_bake writes at build time. What the pack lacks
// or holds in the wrong shape is drawn in code instead, with a warning, so a stale or damaged
// file costs start-up time, never a picture.
//
//   engine::render::BakedTextures t =
//   engine::render::LoadBakedTextures("assets/textures/Textures.bin");
//   // t.materialTexels: every layer after None, t.icons: the icon atlas

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/IconAtlas.h"
#include "platform/render/TexturePack.h"

namespace engine::render {

struct BakedTextures {
    /// RGBA8 layers of kMaterialTextureSize squared, one per MaterialKind after None, in order.
    std::vector<std::uint8_t> materialTexels;
    IconAtlasImage icons;
    int drawnInCode = 0;  ///< images the pack did not give (0: all came from the file)
};

/// The pack's images: each material layer's shade ("material/wood", one channel) and the icon
/// atlas ("icons", grey and alpha).
std::vector<PackedImage> BakeTextureImages();

/// The textures from the pack's bytes; an empty span draws everything in code.
BakedTextures BakedTexturesFrom(std::span<const std::uint8_t> pack, const std::string& label);

/// Reads the pack at `path` (empty: none) and takes the textures from it.
BakedTextures LoadBakedTextures(const std::string& path);

}  // namespace engine::render
