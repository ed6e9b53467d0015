// Checks screenshots of the house in level 1 (tests/window/run.sh makes them, in the default
// look of this machine, and names their folder in HL_GAME_SCREENSHOTS):
//   living-room.png          1280x720, standing before the television
//   living-room-greybox.png  the same view with --greybox (plain colours, no textures)
//   bathroom.png             1280x720, at the basin looking at the mirror
// Regions are fractions of the image (y from the top), clear of the on-screen controls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "ScreenshotImage.h"

namespace {

using window_tests::Image;

bool Load(Image& image, const char* name) {
    const char* dir = std::getenv("HL_GAME_SCREENSHOTS");
    return dir && image.Load(std::string(dir) + "/" + name);
}

TEST(HouseScreenshot, TheLivingRoomIsLitAndItsWoodenFloorHasGrain) {
    Image room, grey;
    if (!std::getenv("HL_GAME_SCREENSHOTS")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS";
    ASSERT_TRUE(Load(room, "living-room.png"));
    ASSERT_TRUE(Load(grey, "living-room-greybox.png"));
    // The floor in front of the player: planks and grain, where the grey box is one smooth tone.
    const Image::Stats floor = room.Region(0.3f, 0.8f, 0.7f, 0.97f);
    const Image::Stats plainFloor = grey.Region(0.3f, 0.8f, 0.7f, 0.97f);
    EXPECT_GT(floor.deviation, 6.f) << "the floor shows its wood";
    EXPECT_GT(floor.deviation, plainFloor.deviation + 3.f) << "more than light alone gives";
    // Lit, not flat: the wall with the window and the one ahead differ in shade, and the view
    // spans dark furniture to the bright window.
    const Image::Stats left = room.Region(0.02f, 0.4f, 0.08f, 0.55f);
    const Image::Stats ahead = room.Region(0.75f, 0.3f, 0.78f, 0.4f);
    EXPECT_GT(std::abs(left.mean - ahead.mean), 6.f) << "walls in different light";
    const Image::Stats whole = room.Region(0.1f, 0.15f, 0.75f, 0.75f);
    EXPECT_GT(whole.deviation, 20.f);
    EXPECT_GT(whole.brightest, 200.f) << "the window's daylight";
}

TEST(HouseScreenshot, TheBathroomShowsTiledWallsAndTheBasin) {
    Image bath;
    if (!std::getenv("HL_GAME_SCREENSHOTS")) GTEST_SKIP() << "set HL_GAME_SCREENSHOTS";
    ASSERT_TRUE(Load(bath, "bathroom.png"));
    // Tiles: grout lines make the wall beside the mirror vary in small steps.
    const Image::Stats wall = bath.Region(0.05f, 0.3f, 0.2f, 0.5f);
    EXPECT_GT(wall.deviation, 3.f) << "tiles, not a flat wall";
    EXPECT_GT(wall.mean, 120.f) << "a bright bathroom";
    // The basin fills the middle below the mirror: a white bowl on a white cabinet.
    const Image::Stats basin = bath.Region(0.4f, 0.45f, 0.6f, 0.6f);
    EXPECT_GT(basin.brightest, 200.f);
}

}  // namespace
