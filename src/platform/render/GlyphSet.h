#pragma once
// Which characters the glyph atlas holds. The atlas is baked once, at build time, from the
// characters every game text needs: a fixed base (ASCII and the few symbols texts use) plus
// whatever the scene files and the game's sources spell out.
//
//   std::set<char32_t> set = engine::render::BaseGlyphSet();
//   engine::render::CollectTextGlyphs(sceneFileText, set);

#include <set>
#include <string_view>

namespace engine::render {

/// Printable ASCII, curly quotes, dashes, ellipsis, bullet, euro, arrows, star, heart, check.
std::set<char32_t> BaseGlyphSet();

/// Adds every character above ASCII in `fileText` to `out`: raw UTF-8 as well as the escapes
/// JSON and C++ write (\uXXXX, surrogate pairs, \UXXXXXXXX). Control characters and malformed
/// bytes are left out.
void CollectTextGlyphs(std::string_view fileText, std::set<char32_t>& out);

}  // namespace engine::render
