// Checks a screenshot of the render demo (tests/window/run.sh makes it and passes its path in
// HL_DEMO_SCREENSHOT). Skipped when run without one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <glm/glm.hpp>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Image {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};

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

class DemoScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("HL_DEMO_SCREENSHOT");
        if (!path)
            GTEST_SKIP() << "set HL_DEMO_SCREENSHOT to a demo screenshot (tests/window/run.sh)";
        int channels = 0;
        image.data.reset(stbi_load(path, &image.width, &image.height, &channels, 3));
        ASSERT_TRUE(image.data) << "cannot read " << path;
    }
    Image image;
};

TEST_F(DemoScreenshot, TheRoomIsLitAndHasDetail) {
    const Image::Stats room = image.Region(0.3f, 0.3f, 0.7f, 0.7f);
    EXPECT_GT(room.mean, 70.f) << "the room is lit, not black";
    EXPECT_LT(room.mean, 235.f) << "and not washed out";
    EXPECT_GT(room.deviation, 12.f) << "furniture and shading, not a flat fill";
    // Warm: more red than blue over the room.
    long red = 0, blue = 0;
    for (int y = image.height / 3; y < image.height * 2 / 3; y += 4) {
        for (int x = image.width / 3; x < image.width * 2 / 3; x += 4) {
            red += image.At(x, y).r;
            blue += image.At(x, y).b;
        }
    }
    EXPECT_GT(red, blue);
}

TEST_F(DemoScreenshot, TheHintLineHasLightTextOnItsPanel) {
    const Image::Stats hint = image.Region(0.4f, 0.035f, 0.6f, 0.095f);
    EXPECT_GT(hint.brightest, 225.f) << "light text pixels";
    EXPECT_GT(hint.deviation, 25.f) << "text against a darker panel";
}

TEST_F(DemoScreenshot, TheStickIsDrawnLowerLeft) {
    // The ring: light pixels on its rim; its middle holds the knob.
    const float k = image.height / 720.f;
    const float cx = (40.f + 95.f) * k, cy = image.height - (40.f + 95.f) * k, r = 95.f * k;
    int rimLight = 0;
    for (int a = 0; a < 16; ++a) {
        const float t = a * 6.2831853f / 16.f;
        const int x = int(cx + (r - 2.5f * k) * std::cos(t)),
                  y = int(cy + (r - 2.5f * k) * std::sin(t));
        rimLight += Image::Luma(image.At(x, y)) > 170.f;
    }
    EXPECT_GE(rimLight, 12) << "ring around the stick";
    EXPECT_GT(Image::Luma(image.At(int(cx), int(cy))), 200.f) << "knob in the middle";
}

}  // namespace
