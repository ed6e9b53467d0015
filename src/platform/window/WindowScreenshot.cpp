/*
 * Reads the framebuffer back as RGBA, turns it upright and encodes it with stb_image_write, whose
 * code is compiled privately into this file. It needs a current GL context and returns false for
 * an empty size, a failed read or a failed write.
 */
#include "platform/window/WindowScreenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/GlApi.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::window {

bool WriteFramebufferPng(const std::string& path, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    const auto w = static_cast<std::size_t>(size.x), h = static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> pixels(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        log::Error("Screenshot: reading the framebuffer failed");
        return false;
    }
    std::vector<std::uint8_t> flipped(pixels.size());
    for (std::size_t y = 0; y < h; ++y) {
        // GL delivers the bottom row first while PNG starts at the top: with h = 3, output row 0
        // comes from source row 2.
        std::copy_n(pixels.begin() + (h - 1 - y) * w * 4, w * 4, flipped.begin() + y * w * 4);
    }
    for (std::size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255;
    if (!stbi_write_png(path.c_str(), size.x, size.y, 4, flipped.data(), size.x * 4)) {
        log::Error("Screenshot: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine::window
