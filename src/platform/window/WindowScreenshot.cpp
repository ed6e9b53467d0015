/*
 * Takes the picture in stages held in memory: the pixels are read from GL, reversed row by row,
 * made opaque and encoded into a string. Only then does WriteWholeFile open the target, so a
 * failed read or encode leaves an existing file untouched. It needs a current GL context. Failures
 * are logged, except for an empty size, which just returns false.
 */
#include "platform/window/WindowScreenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/GlApi.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::window {
namespace {

// Writes `bytes` to `path`, replacing it; "" or why it failed.
std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    // A write may take only part of the data, so the loop drops what was taken and carries on with
    // the rest; an interrupted call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so it counts as an I/O error. The code is saved
            // before close, which could overwrite errno.
            const int error = written < 0 ? errno : EIO;
            ::close(fd);
            return std::strerror(error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) return std::strerror(errno);
    return "";
}

}  // namespace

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
        // GL's first row is the bottom one, PNG's the top: with h = 3, output row 0 comes from
        // input row 2.
        std::copy_n(pixels.begin() + (h - 1 - y) * w * 4, w * 4, flipped.begin() + y * w * 4);
    }
    for (std::size_t i = 3; i < flipped.size(); i += 4)
        flipped[i] = 255;
    // Encoded in memory and written with every step checked: stb's own file writer never looks
    // at the result of its writes, so a full disk (or /dev/full) would pass for a screenshot.
    std::string png;
    const auto append = [](void* context, void* data, int bytes) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(bytes));
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 4, flipped.data(), size.x * 4)) {
        log::Error("Screenshot: cannot encode the image");
        return false;
    }
    if (std::string why = WriteWholeFile(path, png); !why.empty()) {
        log::Error("Screenshot: cannot write " + path + " (" + why + ")");
        return false;
    }
    return true;
}

}  // namespace engine::window
