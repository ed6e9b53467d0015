// Checks screenshots of the first-person hands and of props a stranger must be able to name
// (tests/window/run.sh makes them, in the default look, at 1280x720 and at a phone's 844x390,
// and names their folder in HL_GAME_SCREENSHOTS):
//   hands-wall-<size>.png  walked up against the closed fridge: the hands reach past its door
//   hands-tray-<size>.png  level 1 played by the bot up to carrying breakfast on the tray
//   cradle-<size>.png      level 5, the view aimed at the cradle in the nursery
//   shoe-box-<size>.png    level 5, the view aimed at the label on the kids' shoe box
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ScreenshotImage.h"

namespace {

using window_tests::Image;
using window_tests::Share;

const char* const kSizes[] = {"1280x720", "844x390"};

// Lit skin: warm and bright, red well above blue (the fridge's beige is not, nor the sleeve).
bool IsSkin(glm::ivec3 c) {
    return c.r > 150 && c.r > c.g && c.g > c.b && c.r - c.b > 45 && c.g - c.b > 12;
}

// The tray's teal.
bool IsTray(glm::ivec3 c) {
    return c.b > c.r + 35 && c.g > c.r + 25;
}

bool Load(Image& image, const std::string& name) {
    const char* dir = std::getenv("HL_GAME_SCREENSHOTS");
    return dir && image.Load(std::string(dir) + "/" + name);
}

// Against a door the hands would sink into it; drawn in front of the world, both still show in
// the lower corners.
TEST(HandsScreenshot, NearAWallBothHandsStayInView) {
    if (!std::getenv("HL_GAME_SCREENSHOTS")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS";
    for (const char* size : kSizes) {
        Image shot;
        ASSERT_TRUE(Load(shot, std::string("hands-wall-") + size + ".png")) << size;
        EXPECT_GT(Share(shot, 0.22f, 0.75f, 0.45f, 0.97f, IsSkin), 0.1f)
            << size << ": the left hand";
        EXPECT_GT(Share(shot, 0.55f, 0.75f, 0.78f, 0.97f, IsSkin), 0.1f)
            << size << ": the right hand";
    }
}

// Skin pixels in columns [x0, x1) of the image that touch the tray: teal within `reach` pixels
// beside, above or below them.
int SkinTouchingTheTray(const Image& image, int x0, int x1, int reach) {
    int touching = 0;
    for (int y = reach; y < image.height - reach; ++y) {
        for (int x = std::max(x0, reach); x < std::min(x1, image.width - reach); ++x) {
            if (!IsSkin(image.At(x, y))) continue;
            bool near = false;
            for (int d = 1; d <= reach && !near; ++d)
                near = IsTray(image.At(x - d, y)) || IsTray(image.At(x + d, y)) ||
                       IsTray(image.At(x, y - d)) || IsTray(image.At(x, y + d));
            touching += near ? 1 : 0;
        }
    }
    return touching;
}

// The tray lies in the hands: it is held up whole in the view, and at each of its ends a hand
// touches it (fingers on its rim), where a tray floating under open hands sinks off the screen.
TEST(HandsScreenshot, TheHandsHoldTheTrayByItsEnds) {
    if (!std::getenv("HL_GAME_SCREENSHOTS")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS";
    for (const char* size : kSizes) {
        Image shot;
        ASSERT_TRUE(Load(shot, std::string("hands-tray-") + size + ".png")) << size;
        // Where the tray is: the columns and the last row its teal reaches in the lower half.
        int x0 = shot.width, x1 = -1, bottom = -1;
        for (int y = shot.height / 2; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                if (IsTray(shot.At(x, y)))
                    x0 = std::min(x0, x), x1 = std::max(x1, x), bottom = std::max(bottom, y);
        ASSERT_GT(x1 - x0, shot.width / 4) << size << ": the tray is carried in front";
        // Held up in the hands, its near edge shows; sunk under them, it runs off the screen.
        EXPECT_LT(bottom, shot.height * 0.95f) << size << ": the whole tray is in view";
        const int end = shot.width / 7, reach = std::max(3, shot.height / 120);
        const int enough = shot.width * shot.height / 30000;
        EXPECT_GT(SkinTouchingTheTray(shot, x0 - 20, x0 + end, reach), enough)
            << size << ": a hand at the tray's left end";
        EXPECT_GT(SkinTouchingTheTray(shot, x1 - end, x1 + 20, reach), enough)
            << size << ": a hand at the tray's right end";
    }
}

float Luma(glm::ivec3 c) {
    return Image::Luma(c);
}

// A bassinet on crossed legs: below the basket the floor shows between the legs, where a
// solid stand would fill the view.
TEST(PropsScreenshot, TheCradleStandsOnCrossedLegs) {
    if (!std::getenv("HL_GAME_SCREENSHOTS")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS";
    for (const char* size : kSizes) {
        Image shot;
        ASSERT_TRUE(Load(shot, std::string("cradle-") + size + ".png")) << size;
        const auto dark = [](glm::ivec3 c) { return Luma(c) < 75.f; };
        const auto floor = [](glm::ivec3 c) { return Luma(c) > 105.f; };
        EXPECT_GT(Share(shot, 0.48f, 0.54f, 0.52f, 0.59f, dark), 0.03f) << size << ": the legs";
        EXPECT_GT(Share(shot, 0.48f, 0.54f, 0.52f, 0.59f, floor), 0.1f)
            << size << ": the floor between";
    }
}

// The kids' boxes say what goes in: a white card with a dark pictogram on the box's side.
TEST(PropsScreenshot, TheShoeBoxShowsWhatGoesIn) {
    if (!std::getenv("HL_GAME_SCREENSHOTS")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS";
    for (const char* size : kSizes) {
        Image shot;
        ASSERT_TRUE(Load(shot, std::string("shoe-box-") + size + ".png")) << size;
        const auto card = [](glm::ivec3 c) { return Luma(c) > 185.f; };
        const auto ink = [](glm::ivec3 c) { return Luma(c) < 80.f; };
        EXPECT_GT(Share(shot, 0.47f, 0.42f, 0.53f, 0.54f, card), 0.05f) << size << ": the card";
        EXPECT_GT(Share(shot, 0.47f, 0.42f, 0.53f, 0.54f, ink), 0.02f) << size << ": the pictogram";
    }
}

}  // namespace
