// Checks the store and the first-person hands in screenshots of level 1 (tests/window/run.sh
// makes them and names their folder in HL_GAME_SCREENSHOTS):
//   store.png       the store over the pause menu, the ring tab, a red ring previewed
//   hands.png       the first view of a fresh install: both hands, the free gold ring
//   hands-ring.png  the first view after buying the red ring in the store and putting it on
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScreenshotImage.h"

namespace {

using window_tests::Image;
using window_tests::Share;

bool IsSkin(glm::ivec3 c) {
    return c.r > 185 && c.g > 160 && c.b > 125 && c.r - c.g < 35 && c.r - c.b > 30 &&
           c.r - c.b < 80;
}
bool IsRingRed(glm::ivec3 c) {
    return c.r > 120 && c.r > c.g + 60 && c.r > c.b + 40 && c.g < 110;
}

class StoreScreenshots : public ::testing::Test {
protected:
    void Load(Image& image, const char* name) {
        const char* dir = std::getenv("HL_GAME_SCREENSHOTS");
        if (!dir) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS (tests/window/run.sh)";
        const std::string path = std::string(dir) + "/" + name;
        ASSERT_TRUE(image.Load(path)) << "cannot read " << path;
    }
};

TEST_F(StoreScreenshots, TheStoreShowsTheTurningHandBesideTheSwatchesTheUnlockButtonAndTheScore) {
    Image shot;
    Load(shot, "store.png");
    if (HasFatalFailure() || IsSkipped()) return;
    // The preview window (left): its light backdrop, the hand's skin and the red ring on it.
    EXPECT_GT(Share(shot, 0.05f, 0.2f, 0.43f, 0.85f,
                    [](glm::ivec3 c) { return c.b > 200 && c.r > 185 && c.g < c.b; }),
              0.3f);
    EXPECT_GT(Share(shot, 0.05f, 0.2f, 0.43f, 0.85f, IsSkin), 0.03f) << "the preview hand";
    EXPECT_GT(Share(shot, 0.05f, 0.2f, 0.43f, 0.85f, IsRingRed), 0.0003f) << "the previewed ring";
    // A dark frame round it, and nothing of the level's HUD over it.
    EXPECT_LT(shot.Region(0.f, 0.25f, 0.025f, 0.85f).mean, 70.f);
    EXPECT_LT(shot.Region(0.03f, 0.92f, 0.45f, 0.99f).deviation, 60.f);
    // The cream side with the swatches: six coloured squares, the red one among them.
    EXPECT_GT(shot.Region(0.5f, 0.14f, 0.98f, 0.26f).mean, 215.f);
    EXPECT_GT(Share(shot, 0.55f, 0.5f, 0.95f, 0.7f, IsRingRed), 0.05f) << "the red swatch";
    // The unlock button (green) with its price, and the yellow score panel.
    EXPECT_GT(Share(shot, 0.63f, 0.86f, 0.83f, 0.94f,
                    [](glm::ivec3 c) { return c.g > c.r + 40 && c.g > c.b + 40; }),
              0.4f);
    EXPECT_GT(shot.Region(0.64f, 0.87f, 0.82f, 0.93f).brightest, 230.f) << "the price text";
    EXPECT_GT(Share(shot, 0.31f, 0.03f, 0.45f, 0.09f,
                    [](glm::ivec3 c) { return c.r > 200 && c.g > 160 && c.b < 120; }),
              0.5f);
}

TEST_F(StoreScreenshots, BothHandsRestInTheFirstViewAndABoughtRingShowsOnTheLeftOne) {
    Image fresh, ringed;
    Load(fresh, "hands.png");
    if (HasFatalFailure() || IsSkipped()) return;
    Load(ringed, "hands-ring.png");
    if (HasFatalFailure()) return;
    for (const Image* shot : {&fresh, &ringed}) {
        EXPECT_GT(Share(*shot, 0.24f, 0.76f, 0.42f, 0.95f, IsSkin), 0.15f) << "the left hand";
        EXPECT_GT(Share(*shot, 0.58f, 0.76f, 0.76f, 0.95f, IsSkin), 0.15f) << "the right hand";
    }
    // The ring sits on the left hand's ring finger: gold when fresh, red once bought and worn.
    EXPECT_LT(Share(fresh, 0.3f, 0.74f, 0.38f, 0.84f, IsRingRed), 0.001f);
    EXPECT_GT(Share(ringed, 0.3f, 0.74f, 0.38f, 0.84f, IsRingRed), 0.01f);
}

}  // namespace
