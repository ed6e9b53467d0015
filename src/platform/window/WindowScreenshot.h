#pragma once
// Reads the bound framebuffer into a PNG file (rows flipped to top-first, alpha made opaque).

#include <string>

#include <glm/glm.hpp>

namespace engine::window {

/// Reads `size` pixels from the lower-left of the current read framebuffer and writes them.
[[nodiscard]] bool WriteFramebufferPng(const std::string& path, glm::ivec2 size);

}  // namespace engine::window
