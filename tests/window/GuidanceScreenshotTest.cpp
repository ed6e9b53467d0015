// Checks what guides a new player in screenshots of level 1, at 1280x720 and at a phone's
// 800x360 (tests/window/run.sh makes them and names their folder in HL_GAME_SCREENSHOTS):
//   card-*.png     a fresh save's first view: the controls card in the middle
//   beacon-*.png   from the bedroom door: the gold beacon at the first destination
//   count-*.png    the bot halfway through the potatoes: the count under the meters
//   unlock-*.png   the store with a score of 40: a grey unlock button, the shortfall beside it
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotImage.h"

namespace {

using window_tests::Image;
using window_tests::Share;

bool IsDark(glm::ivec3 c) {
    return c.r < 90 && c.g < 90 && c.b < 90;
}
bool IsGold(glm::ivec3 c) {
    return c.r > 215 && c.g > 150 && c.b < 120 && c.r - c.b > 110;
}
bool IsWhite(glm::ivec3 c) {
    return c.r > 230 && c.g > 230 && c.b > 230;
}
bool IsGrey(glm::ivec3 c) {
    return std::abs(c.r - c.g) < 14 && std::abs(c.g - c.b) < 16 && c.r > 125 && c.r < 185;
}
bool IsRed(glm::ivec3 c) {
    return c.r > 150 && c.g < 100 && c.b < 100;
}
bool IsGreen(glm::ivec3 c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}

class GuidanceScreenshots : public ::testing::TestWithParam<const char*> {
protected:
    bool Load(Image& image, const std::string& name) {
        const char* dir = std::getenv("HL_GAME_SCREENSHOTS");
        if (!dir) return false;
        const std::string path = std::string(dir) + "/" + name + "-" + GetParam() + ".png";
        EXPECT_TRUE(image.Load(path)) << "cannot read " << path;
        return true;
    }
};

TEST_P(GuidanceScreenshots, TheControlsCardShowsOnAFirstStart) {
    Image shot;
    if (!Load(shot, "card")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
    // A dark card across the middle, its left column in gold (what), the rest in cream (how).
    EXPECT_GT(Share(shot, 0.33f, 0.33f, 0.67f, 0.6f, IsDark), 0.55f);
    EXPECT_GT(Share(shot, 0.29f, 0.33f, 0.4f, 0.6f, IsGold), 0.02f) << "the gold words";
    EXPECT_GT(shot.Region(0.42f, 0.33f, 0.67f, 0.6f).brightest, 220.f) << "the cream lines";
}

TEST_P(GuidanceScreenshots, ABeaconStandsAtTheFirstDestination) {
    Image beacon, card;
    if (!Load(beacon, "beacon")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
    Load(card, "card");
    // Gold where the bedroom point is, in the middle of the view through the door; the first
    // view of the corridor has none of it.
    EXPECT_GT(Share(beacon, 0.44f, 0.33f, 0.56f, 0.52f, IsGold), 0.015f);
    EXPECT_LT(Share(card, 0.f, 0.7f, 1.f, 1.f, IsGold), 0.002f) << "no gold in a view without it";
}

TEST_P(GuidanceScreenshots, TheCountShowsBesideThePotatoTask) {
    Image shot;
    if (!Load(shot, "count")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
    // A dark panel under the meters, with the white count in it.
    EXPECT_GT(Share(shot, 0.02f, 0.31f, 0.15f, 0.4f, IsDark), 0.4f);
    EXPECT_GT(Share(shot, 0.02f, 0.31f, 0.15f, 0.4f, IsWhite), 0.03f) << "the count";
}

TEST_P(GuidanceScreenshots, AnUnlockTheScoreCannotPayLooksDisabledWithTheShortfallBeside) {
    Image shot;
    if (!Load(shot, "unlock")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
    EXPECT_GT(Share(shot, 0.65f, 0.87f, 0.82f, 0.93f, IsGrey), 0.5f) << "a grey button";
    EXPECT_LT(Share(shot, 0.65f, 0.87f, 0.82f, 0.93f, IsGreen), 0.01f) << "not the green one";
    EXPECT_GT(shot.Region(0.66f, 0.87f, 0.81f, 0.93f).brightest, 230.f) << "its price label";
    EXPECT_GT(Share(shot, 0.87f, 0.87f, 0.96f, 0.92f, IsRed), 0.4f) << "the shortfall";
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuidanceScreenshots, ::testing::Values("1280x720", "800x360"));

}  // namespace
