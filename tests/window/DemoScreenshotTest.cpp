// Checks a screenshot of the render demo (tests/window/run.sh makes it and passes its path in
// HL_DEMO_SCREENSHOT). Skipped when run without one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScreenshotImage.h"

namespace {

using window_tests::Image;

class DemoScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("HL_DEMO_SCREENSHOT");
        if (!path)
            GTEST_SKIP() << "set HL_DEMO_SCREENSHOT to a demo screenshot (tests/window/run.sh)";
        ASSERT_TRUE(image.Load(path)) << "cannot read " << path;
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
