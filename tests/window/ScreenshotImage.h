#pragma once
// A screenshot read back for pixel checks: colours at points, and brightness statistics over
// regions given as fractions of the image. The stb_image implementation lives in StbImage.cpp.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include <stb/stb_image.h>

namespace window_tests {

struct Image {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};

    /// Reads an RGB PNG; false when it cannot.
    bool Load(const std::string& path) {
        int channels = 0;
        data.reset(stbi_load(path.c_str(), &width, &height, &channels, 3));
        return data != nullptr;
    }
    glm::ivec3 At(int x, int y) const {
        const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    static float Luma(glm::ivec3 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

    struct Stats {
        float mean = 0, deviation = 0, brightest = 0;
    };
    // Region as fractions of the image.
    Stats Region(float x0, float y0, float x1, float y1) const {
        Stats s;
        double sum = 0, sq = 0;
        int n = 0;
        for (int y = int(y0 * height); y < int(y1 * height); ++y) {
            for (int x = int(x0 * width); x < int(x1 * width); ++x) {
                const float l = Luma(At(x, y));
                sum += l;
                sq += double(l) * l;
                s.brightest = std::max(s.brightest, l);
                ++n;
            }
        }
        s.mean = float(sum / n);
        s.deviation = float(std::sqrt(std::max(0.0, sq / n - (sum / n) * (sum / n))));
        return s;
    }
};

/// The screenshot `name` in the folder tests/window/run.sh names in HL_GAME_SCREENSHOTS; empty
/// when it names none.
inline std::string ShotPath(const char* name) {
    const char* dir = std::getenv("HL_GAME_SCREENSHOTS");
    return dir ? std::string(dir) + "/" + name : std::string();
}

/// Share of the pixels of a region (fractions, y from the top) that pass `test`, looking at
/// every `step`-th pixel each way.
template <class F>
float Share(const Image& image, float x0, float y0, float x1, float y1, F test, int step = 1) {
    int n = 0, hits = 0;
    for (int y = int(y0 * image.height); y < int(y1 * image.height); y += step) {
        for (int x = int(x0 * image.width); x < int(x1 * image.width); x += step) {
            ++n;
            hits += test(image.At(x, y)) ? 1 : 0;
        }
    }
    return n ? float(hits) / float(n) : 0.f;
}

}  // namespace window_tests
