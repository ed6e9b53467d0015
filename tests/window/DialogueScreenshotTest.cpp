// The dialogue box on screen, from tests/window/run.sh's screenshots of the test room:
//   talk-near.png  1280x720, standing before the neighbour: the Talk button, no box yet
//   talk-open.png  1280x720, a second after pressing Talk: the box with her name and first line
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotImage.h"

namespace {

using window_tests::Image;
using window_tests::Share;
using window_tests::ShotPath;

bool IsPaper(glm::ivec3 c) {  // the box's cream panel
    return c.r > 235 && c.g > 225 && c.b > 200 && c.b < 240 && c.r - c.b > 12;
}
bool IsInk(glm::ivec3 c) {  // the dark sentence text and the red-brown name
    return c.r < 170 && c.g < 120;
}
bool IsTalkBlue(glm::ivec3 c) {
    return c.b > 150 && c.b - c.r > 40 && c.g > 100;
}

TEST(DialogueScreenshot, TheOpenBoxShowsItsNameAndLineAtTheBottomCentre) {
    Image near, open;
    const std::string nearPath = ShotPath("talk-near.png"), openPath = ShotPath("talk-open.png");
    if (nearPath.empty()) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
    ASSERT_TRUE(near.Load(nearPath));
    ASSERT_TRUE(open.Load(openPath));
    // The box: 900 x 170 reference pixels, 24 above the bottom edge, centred.
    const float x0 = 190.f / 1280.f, x1 = 1090.f / 1280.f;
    const float y0 = (720.f - 194.f) / 720.f, y1 = (720.f - 24.f) / 720.f;
    EXPECT_GT(Share(open, x0 + 0.02f, y0 + 0.02f, x1 - 0.15f, y1 - 0.02f, IsPaper, 2), 0.6f)
        << "the cream box is up";
    EXPECT_LT(Share(near, x0 + 0.02f, y0 + 0.02f, x1 - 0.15f, y1 - 0.02f, IsPaper, 2), 0.1f)
        << "no box before Talk";
    // The name and the first line: dark letters in the box's upper left.
    EXPECT_GT(Share(open, x0 + 0.01f, y0 + 0.02f, x0 + 0.4f, y0 + 0.12f, IsInk, 2), 0.03f)
        << "text in the box";
    // The Talk button: 200 x 70, 40 from the right, 320 above the bottom.
    const float bx0 = 1040.f / 1280.f, bx1 = 1240.f / 1280.f;
    const float by0 = (720.f - 390.f) / 720.f, by1 = (720.f - 320.f) / 720.f;
    EXPECT_GT(Share(near, bx0 + 0.01f, by0 + 0.01f, bx1 - 0.01f, by1 - 0.01f, IsTalkBlue, 2), 0.5f)
        << "the Talk button while standing near her";
}

}  // namespace
