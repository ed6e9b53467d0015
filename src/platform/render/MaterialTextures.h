#pragma once
// The surface textures of the house: wood planks, bathroom and kitchen tiles, woven fabric,
// painted plaster, brushed metal and glass. Each is a square, tileable greyscale-on-white layer
// that multiplies a material's colour, so one set of layers serves every colour of wood or
// fabric. The shades are drawn at build time (tools/texture_bake, see BakedTextures.h); the
// warm tint is added when they are loaded.
//
//   std::vector<std::uint8_t> wood = engine::render::MakeMaterialTexture(MaterialKind::Wood, 128);
//   float repeats = engine::render::MaterialRepeatsPerMetre(MaterialKind::Tiles);  // 1 = 1 m

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace engine::render {

/// Texels per side of each layer (a power of two, so mipmaps reach 1 x 1).
inline constexpr int kMaterialTextureSize = 128;

/// RGBA8 texels of the layer, size x size, tileable at its edges. None gives plain white.
std::vector<std::uint8_t> MakeMaterialTexture(MaterialKind kind, int size = kMaterialTextureSize);

/// The layer's shade alone, one byte per texel (the slow part of MakeMaterialTexture).
std::vector<std::uint8_t> MakeMaterialShade(MaterialKind kind, int size = kMaterialTextureSize);

/// RGBA8 texels from a shade: its grey with a touch of warmth in the dark parts.
std::vector<std::uint8_t> MaterialTexelsFromShade(std::span<const std::uint8_t> shade);

/// The kind's name in lower case ("wood"); "none" for None.
std::string_view MaterialKindName(MaterialKind kind);

/// How often the layer repeats per metre of surface.
float MaterialRepeatsPerMetre(MaterialKind kind);

}  // namespace engine::render
