// What the streamed music costs: synthesising one block of the household piece (64 ms of
// sound at 32 kHz, what a frame renders at most once the queue is up), and reading its score.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/music/MusicSynth.h"
#include "platform/music/Score.h"

namespace {

std::string ScorePath() {
    return std::string(HL_SOURCE_DIR) + "/assets/music/household.json";
}

void BM_MusicBlock(benchmark::State& state) {
    const engine::music::ScoreResult read = engine::music::LoadScore(ScorePath());
    if (!read.ok) {
        state.SkipWithError(read.error.c_str());
        return;
    }
    engine::music::MusicSynth synth(read.score, 32000);
    std::vector<float> block(2 * 2048);
    for (auto _ : state) {
        synth.Render(block.data(), 2048);
        benchmark::DoNotOptimize(block.data());
    }
    // Seconds of music made per second of work: its inverse is the share of one core.
    state.counters["music_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 2048 / 32000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MusicBlock)->Unit(benchmark::kMicrosecond);

void BM_ReadScore(benchmark::State& state) {
    for (auto _ : state) {
        engine::music::ScoreResult read = engine::music::LoadScore(ScorePath());
        benchmark::DoNotOptimize(read.score.notes.data());
    }
}
BENCHMARK(BM_ReadScore)->Unit(benchmark::kMicrosecond);

}  // namespace
