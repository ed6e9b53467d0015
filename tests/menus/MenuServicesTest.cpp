// The start-up services in the shipped scenes: the title screen initialises the ads SDK and the
// app services; the main menu and the level menu show a banner at the top 5 s of game time
// after they start, and their top buttons sit below it on any screen.

#include <gtest/gtest.h>

#include <string>

#include "platform/ads/AdOverlay.h"
#include "platform/ui/RectTransform.h"
#include "services/AppServicesInit.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class MenuServicesTest : public testing_support::GameFixture {};

TEST_F(MenuServicesTest, TheTitleScreenInitialisesTheAdsAndTheAppServices) {
    StartShipped("FirstScene");
    EXPECT_FALSE(engine_->Ads().IsInitialized());
    RunSeconds(0.5);  // past the SDK's initialise delay, before the title screen goes on
    EXPECT_TRUE(engine_->Ads().IsInitialized());
    engine_->AppServices().Join();
    EXPECT_NE(Get<game::AppServicesInit>("AppServicesInit").app(), nullptr);
}

TEST_F(MenuServicesTest, TheMenusShowTheirBannerFiveSecondsInAndKeepTheTopButtonsBelowIt) {
    const std::pair<const char*, const char*> menus[] = {{"MainMenu", "SettingsButton"},
                                                         {"LevelMenu", "BackButton"}};
    for (const auto& [scene, topButton] : menus) {
        SCOPED_TRACE(scene);
        StartShipped(scene);
        const float load = engine_->Ads().Settings().banner.loadDelaySeconds;
        RunSeconds(4.9);
        EXPECT_TRUE(engine_->Ads().VisibleBanners().empty()) << "not before 5 s";
        RunSeconds(0.1 + load + 0.1);
        ASSERT_EQ(engine_->Ads().VisibleBanners().size(), 1u);
        EXPECT_EQ(engine_->Ads().VisibleBanners()[0]->position(), AdPosition::Top);

        // A phone, a small browser window, this window, a tall tablet.
        for (const Vec2 screen :
             {Vec2(2400, 1080), Vec2(640, 360), Vec2(1280, 720), Vec2(1024, 768)}) {
            engine_->SetScreenSize(screen);
            const AdRect banner = LayoutBanner(AdPosition::Top, screen.x, screen.y);
            EXPECT_GE(banner.h, std::max(40.f, screen.y * 0.08f) - 0.01f);
            const ScreenRect button = Get<RectTransform>(topButton).Rect();
            EXPECT_LE(button.y + button.h, banner.y)
                << topButton << " under the banner at " << screen.x << "x" << screen.y;
        }
    }
}

}  // namespace
