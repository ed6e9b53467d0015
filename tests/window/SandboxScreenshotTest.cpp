// Checks screenshots of the game itself, taken by `homelife --screenshot` in the Sandbox
// (tests/window/run.sh makes them and names their folder in HL_GAME_SCREENSHOTS):
//   sandbox.png          1280x720 after 1.5 s, the player's first view
//   sandbox-small.png    960x540, the same (the UI scales with the screen)
//   action.png           1280x720, aiming at the toothpaste: the action button shows
// Regions are fractions of the image, so one check serves every size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotImage.h"

namespace {

using window_tests::Image;
using window_tests::Share;
using window_tests::ShotPath;

bool IsOrange(glm::ivec3 c) {
    return c.r > 200 && c.g > 100 && c.g < 185 && c.b < 130;
}
bool IsMarkerRed(glm::ivec3 c) {
    return c.r > 170 && c.g < 110 && c.b < 100;
}

class GameScreenshot : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string path = ShotPath(GetParam());
        if (path.empty()) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
        ASSERT_TRUE(image.Load(path)) << "cannot read " << path;
    }
    Image image;
};

TEST_P(GameScreenshot, TheHintLineSitsAtTheTopCentreWithLightTextOnADarkPanel) {
    // The panel spans the middle of the top edge; its text is centred in it.
    const Image::Stats panel = image.Region(0.2f, 0.03f, 0.8f, 0.09f);
    EXPECT_GT(panel.brightest, 220.f) << "light text pixels";
    EXPECT_GT(panel.deviation, 20.f) << "text against the panel";
    const Image::Stats panelEdge = image.Region(0.17f, 0.04f, 0.2f, 0.08f);
    EXPECT_LT(panelEdge.mean, 110.f) << "a dark panel at the left end of the line";
    // Below the panel is the room (or the sky above it), not more panel.
    const Image::Stats below = image.Region(0.3f, 0.14f, 0.7f, 0.2f);
    EXPECT_GT(below.mean, panelEdge.mean + 40.f);
}

TEST_P(GameScreenshot, TheRoomFillsTheMiddleOfTheScreen) {
    const Image::Stats room = image.Region(0.25f, 0.45f, 0.75f, 0.75f);
    EXPECT_GT(room.mean, 80.f) << "lit, not black";
    EXPECT_LT(room.mean, 235.f) << "not washed out";
    EXPECT_GT(room.deviation, 10.f) << "furniture on the floor, not a flat fill";
    // Warm floor and furniture: more red than blue.
    const float warm = Share(
        image, 0.25f, 0.55f, 0.75f, 0.9f, [](glm::ivec3 c) { return c.r > c.b + 20; }, 2);
    EXPECT_GT(warm, 0.5f);
}

TEST_P(GameScreenshot, TheMapShowsThePlayerInTheUpperRightCorner) {
    // Camera viewport (0.8, 0.56, 0.18, 0.32): x 0.80..0.98, y from the top 0.12..0.44.
    const Image::Stats map = image.Region(0.81f, 0.13f, 0.97f, 0.43f);
    EXPECT_GT(map.deviation, 8.f) << "the room from above, not an empty rectangle";
    EXPECT_GT(Share(image, 0.8f, 0.12f, 0.98f, 0.44f, IsMarkerRed, 2), 0.0005f)
        << "the player's marker";
    EXPECT_EQ(Share(image, 0.3f, 0.3f, 0.7f, 0.9f, IsMarkerRed, 2), 0.f)
        << "the marker is drawn on the map only";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameScreenshot,
                         ::testing::Values("sandbox.png", "sandbox-small.png"),
                         [](const auto& info) {
                             return std::string(info.param).find("small") == std::string::npos
                                        ? std::string("Large")
                                        : std::string("Small");
                         });

TEST(GameScreenshotAction, TheActionButtonShowsLowerRightWhileAimingAtAUsableThing) {
    Image idle, aiming;
    const std::string idlePath = ShotPath("sandbox.png"), aimPath = ShotPath("action.png");
    if (idlePath.empty()) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
    ASSERT_TRUE(idle.Load(idlePath));
    ASSERT_TRUE(aiming.Load(aimPath));
    // The button: 150 x 150 reference pixels, 40 from the right edge, 150 above the bottom.
    const float x0 = 1090.f / 1280.f, x1 = 1240.f / 1280.f;
    const float y0 = (720.f - 300.f) / 720.f, y1 = (720.f - 150.f) / 720.f;
    EXPECT_GT(Share(aiming, x0 + 0.01f, y0 + 0.02f, x1 - 0.01f, y1 - 0.02f, IsOrange, 2), 0.6f)
        << "an orange USE button";
    EXPECT_LT(Share(idle, x0 + 0.01f, y0 + 0.02f, x1 - 0.01f, y1 - 0.02f, IsOrange, 2), 0.1f)
        << "no button while looking at nothing usable";
    const Image::Stats label = aiming.Region(x0 + 0.02f, y0 + 0.08f, x1 - 0.02f, y1 - 0.08f);
    EXPECT_GT(label.brightest, 230.f) << "its light label";
}

}  // namespace
