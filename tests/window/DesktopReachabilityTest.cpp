// The desktop front follows the system's routing tables: told it has no default route, level 1
// shows its no-connection overlays without --offline, and takes them down when a route returns.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/front/GameFront.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace engine;

// Starts one front on a temporary routing table that holds only a subnet route, then writes a
// default route over it while the front keeps running. Nothing tells the front of the change, so
// it has to read the file again by itself. After each run of frames the engine's reachable flag is
// checked together with the panels.
constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// An inactive parent hides the object too, and a name found in no scene counts as not shown.
bool Shown(Engine& e, const std::string& name) {
    for (const Scene* s : e.Scenes()) {
        if (const GameObject* o = s->FindByName(name)) return o->activeInHierarchy();
    }
    return false;
}

TEST(DesktopReachability, WithoutARouteTheLevelSaysItIsOfflineAndWithOneItDoesNot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (tests/window/run.sh gives one)";
    const auto dir = std::filesystem::temp_directory_path() /
                     ("hl-desktop-routes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto table = dir / "route";
    // The stream is a temporary, so the file is flushed and closed before the front starts.
    std::ofstream(table) << kHeader
                         << "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";

    game::FrontSettings settings;
    settings.game.scene = "FullPrototypeLevel01";
    settings.audio = false;
    settings.followRoutes = RouteTables{table.string(), ""};
    game::GameFront front;
    const std::string error = front.Start(std::move(settings));
    if (front.ExitStatus() == 1) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    for (int f = 0; f < 3; ++f)
        ASSERT_TRUE(front.Frame(1.f / 30.f)) << front.Error();
    EXPECT_FALSE(front.Engine().Network().reachable());
    EXPECT_TRUE(Shown(front.Engine(), "checkInternetConnectionPanel"));
    EXPECT_TRUE(Shown(front.Engine(), "checkInternetConnectionPanelPlayer"));

    // A zero destination and mask match every address, making this the default route; opening the
    // stream truncates the first table.
    std::ofstream(table) << kHeader
                         << "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    // 32 frames of 1/30 s make about 1.07 s, just over one reading interval.
    for (int f = 0; f < 32; ++f)  // the tables are read once a second
        ASSERT_TRUE(front.Frame(1.f / 30.f)) << front.Error();
    EXPECT_TRUE(front.Engine().Network().reachable());
    EXPECT_FALSE(Shown(front.Engine(), "checkInternetConnectionPanel"));
    std::filesystem::remove_all(dir);
}

}  // namespace
