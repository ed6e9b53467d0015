// The main menu's banner is seen in the window: the strip at the top edge takes the banner's
// colour 5 s into the menu (where the Settings button sits below it is checked headless).

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenshotImage.h"
#include "app/front/GameFront.h"
#include "platform/prefs/PrefsStorage.h"

namespace {

TEST(MenuBanner, TheMainMenuShowsItsBannerAtTheTopFiveSecondsIn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (tests/window/run.sh gives one)";
    const auto dir =
        std::filesystem::temp_directory_path() / ("hl-menu-banner-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    game::FrontSettings settings;
    settings.game.scene = "MainMenu";
    settings.audio = false;
    game::GameFront front;
    const std::string error = front.Start(std::move(settings));
    if (front.ExitStatus() == 1) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    const auto shot = [&](int frames, const std::string& name) {
        for (int f = 1; f < frames; ++f)
            ASSERT_TRUE(front.Frame(1.f / 30.f)) << front.Error();
        ASSERT_TRUE(front.Frame(1.f / 30.f, (dir / name).string())) << front.Error();
    };
    shot(30, "before.png");
    shot(5 * 30, "after.png");  // 6 s in: the 5 s wait and the banner's load are over
    window_tests::Image before, after;
    ASSERT_TRUE(before.Load((dir / "before.png").string()));
    ASSERT_TRUE(after.Load((dir / "after.png").string()));
    // The banner's fill, (0.2, 0.42, 0.5) nearly opaque, at the left end of the top strip
    // (its text is centred); rows count from the top in the picture.
    const glm::ivec3 banner(51, 107, 128);
    const auto near = [](glm::ivec3 a, glm::ivec3 b) {
        return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
    };
    const int strip = static_cast<int>(after.height * 0.08f);
    EXPECT_FALSE(near(before.At(8, strip / 2), banner)) << "no banner in the first second";
    EXPECT_TRUE(near(after.At(8, strip / 2), banner)) << "the banner colours the top strip";
    EXPECT_FALSE(near(after.At(8, strip + 6), banner)) << "and only the strip";
    std::filesystem::remove_all(dir);
}

}  // namespace
