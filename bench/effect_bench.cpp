// What the sound effects cost. Each is synthesised once, the first time it plays, and then kept;
// here every one that can sound at the same moment (a chore's loop with the kitchen's machines,
// a step, a door, a hand's pick-up and put-down, a drop, the reward's gems and the score's
// count) is made as if it were synthesised afresh all the time it plays. The share of one core
// that would take is the sum over them of (time to make it / its length); it must stay under
// 2 %. The time to make each one once is also the stall of its first play.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/music/EffectSynth.h"

namespace {

namespace music = engine::music;

const std::vector<std::string>& AtOnce() {
    static const std::vector<std::string> names = {
        "treadmill",   "tap_water",  "coffee_machine", "coffee_pour", "microwave_hum",
        "oven_fan",    "step_tiles", "door_open",      "pick_up",     "put_down",
        "drop_basket", "gems",       "score_count"};
    return names;
}

void BM_EffectsThatPlayAtOnce(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> work(AtOnce().size(), 0.0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < AtOnce().size(); ++i) {
            const auto start = Clock::now();
            music::EffectSound sound = music::RenderEffect(AtOnce()[i]);
            work[i] += std::chrono::duration<double>(Clock::now() - start).count();
            benchmark::DoNotOptimize(sound.samples.data());
        }
    }
    double share = 0.0;
    for (std::size_t i = 0; i < AtOnce().size(); ++i)
        share +=
            work[i] / static_cast<double>(state.iterations()) / music::EffectSeconds(AtOnce()[i]);
    state.counters["core_share_pct"] = share * 100.0;
    if (share > 0.02) state.SkipWithError("the effects that play at once take over 2 % of a core");
}
BENCHMARK(BM_EffectsThatPlayAtOnce)->Unit(benchmark::kMillisecond);

// The first play of the longest effect: the most one frame waits for a sound to be made.
void BM_FirstPlayOfTheLongestEffect(benchmark::State& state) {
    for (auto _ : state) {
        music::EffectSound sound = music::RenderEffect("toilet_flush");
        benchmark::DoNotOptimize(sound.samples.data());
    }
}
BENCHMARK(BM_FirstPlayOfTheLongestEffect)->Unit(benchmark::kMillisecond);

}  // namespace
