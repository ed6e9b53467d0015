// The desktop frame of level 1's house at 1280x720 in a real window (under Xvfb on a machine
// without a screen: tools/with_display.sh build/release/bench/hl_bench
// --benchmark_filter=HouseFrame). Two views (the start in the corridor, the living room before
// the television), each in the default look of this machine and with --quality high's full
// shading, plus the grey-box look the house is compared against. Besides the wall time per
// frame it reports the process's CPU time per frame (every rasteriser thread included, steadier
// when other programs share the machine), draw calls, mesh instances and triangles.

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "app/front/GameFront.h"
#include "platform/prefs/PrefsStorage.h"

namespace {

double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

enum class Look { Default, High, Greybox };
enum class View { Start, LivingRoom };

void BM_HouseFrame(benchmark::State& state, View view, Look look) {
    game::FrontSettings settings;
    settings.game.scene = "FullPrototypeLevel01";
    settings.game.assetsDir = std::string(HL_SOURCE_DIR) + "/assets";
    settings.audio = false;
    settings.window.vsync = false;
    settings.window.msaaSamples = -1;  // as the game picks: none on a software rasteriser
    if (look == Look::High) {
        settings.shading = "full";
        settings.shadowMapSize = 2048;
    }
    settings.greybox = look == Look::Greybox;
    game::GameFront front;
    if (std::string error = front.Start(std::move(settings)); !error.empty()) {
        state.SkipWithError(("no window here: " + error).c_str());
        return;
    }
    if (view == View::LivingRoom) {
        for (const char* line :
             {R"({"t": 0, "teleport": "TelevisionViewPoint"})", R"({"t": 0, "aim": "TvStand"})"}) {
            if (std::string error = front.ApplyScriptLine(line); !error.empty()) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    constexpr float kFrame = 1.f / 30.f;
    for (int i = 0; i < 30; ++i)  // the level's first second: fades, the first hint
        front.Frame(kFrame);
    const double cpuStart = ProcessCpuMilliseconds();
    for (auto _ : state) {
        if (!front.Frame(kFrame)) {
            state.SkipWithError("the game stopped");
            return;
        }
    }
    const auto& s = front.RenderStats();
    state.counters["cpu_ms"] =
        (ProcessCpuMilliseconds() - cpuStart) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["instances"] = s.instances;
    state.counters["triangles"] = s.triangles;
}

BENCHMARK_CAPTURE(BM_HouseFrame, Start, View::Start, Look::Default)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HouseFrame, StartGreybox, View::Start, Look::Greybox)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HouseFrame, StartHigh, View::Start, Look::High)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HouseFrame, LivingRoom, View::LivingRoom, Look::Default)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HouseFrame, LivingRoomGreybox, View::LivingRoom, Look::Greybox)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK_CAPTURE(BM_HouseFrame, LivingRoomHigh, View::LivingRoom, Look::High)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
