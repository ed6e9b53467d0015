#pragma once
// The game's icons, drawn in code as anti-aliased shapes into one small texture (at build time,
// by tools/texture_bake; see BakedTextures.h): pause, resume, home, use (a hand), jump, water,
// food, baby, the score gem, sound on and off. White shapes (the gem has facets in shades of grey)
// that a tint colours.
//
//   engine::render::IconAtlasImage atlas = engine::render::MakeIconAtlas();
//   glm::vec4 uv = engine::render::IconUv(engine::render::IconShape::Pause);

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine::render {

/// The icon set; None draws nothing.
enum class IconShape : std::uint8_t {
    None,
    Pause,
    Resume,
    Home,
    Use,
    Jump,
    Water,
    Food,
    Baby,
    Gem,
    SoundOn,
    SoundOff
};
inline constexpr int kIconShapeCount = 12;

/// Texels per side of one icon's cell; the atlas is a row of cells.
inline constexpr int kIconCellSize = 64;

struct IconAtlasImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  ///< premultiplied-free RGBA8, row 0 at v = 0
};

/// Draws every icon into its cell.
IconAtlasImage MakeIconAtlas();

/// The icon's cell as (u0, v0, u1, v1), v0 at the icon's bottom edge (as UiImage expects).
glm::vec4 IconUv(IconShape icon);

}  // namespace engine::render
