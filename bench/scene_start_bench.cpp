// What the first level costs at start, as a player waits for it: a fresh engine that has read
// no prefab yet loads level 1 (the house prefab and the level file parsed, objects made and
// started), and the JSON parse of those two files alone, to tell the parse from the rest.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/registry/GameTypes.h"
#include "platform/runtime/Engine.h"

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_FirstLoadLevel1(benchmark::State& state) {
    for (auto _ : state) {
        engine::EngineConfig config;
        config.assetsDir = std::string(HL_SOURCE_DIR) + "/assets";
        engine::Engine e(std::move(config), game::RegisterGameTypes);
        game::ResetGameStatics();
        if (!e.Init().empty() || !e.LoadScene("FullPrototypeLevel01").empty()) {
            state.SkipWithError("level 1 did not load");
            return;
        }
    }
}
BENCHMARK(BM_FirstLoadLevel1)->Unit(benchmark::kMillisecond);

void BM_ParseLevel1Files(benchmark::State& state) {
    const std::string level =
        ReadText(std::string(HL_SOURCE_DIR) + "/assets/scenes/FullPrototypeLevel01.json");
    // The level includes the rig, which includes the store; the house is its prefab.
    std::vector<std::string> files = {level};
    for (const char* prefab : {"House", "LevelRig", "Store"})
        files.push_back(
            ReadText(std::string(HL_SOURCE_DIR) + "/assets/prefabs/" + prefab + ".json"));
    std::size_t bytes = 0;
    for (const std::string& f : files)
        bytes += f.size();
    for (auto _ : state) {
        for (const std::string& f : files)
            benchmark::DoNotOptimize(nlohmann::json::parse(f, nullptr, false, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ParseLevel1Files)->Unit(benchmark::kMillisecond);

}  // namespace
