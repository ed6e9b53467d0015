// What the preference store costs the game: a frame's writes (the three meters and the score,
// which must not touch the disk) and one save of a full game's worth of keys.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

// About as many keys as the game uses: progress, meters and the store pages.
void FillGameKeys(engine::PreferenceStore& prefs) {
    for (int i = 0; i < 56; ++i)
        prefs.SetInt("StoreKeyMaterial" + std::to_string(i), i % 2);
    prefs.SetInt("total_score", 1200);
    prefs.SetFloat("WaterLevel", 534.0f);
    prefs.SetFloat("FoodLevel", 700.0f);
    prefs.SetFloat("BabyFoodLevel", 450.0f);
}

std::filesystem::path MakeTempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hl-prefs-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// One frame of a level: three meters fall and the score is mirrored; Tick stays below the
// flush interval, so this is the whole per-frame cost. Storage counts prove no save happened.
void BM_PrefsFrameWrites(benchmark::State& state) {
    auto owned = std::make_unique<engine::MemoryPrefsStorage>();
    auto& storage = *owned;
    engine::PreferenceStore prefs(std::move(owned), {.flushIntervalUnscaledSeconds = 1e9});
    FillGameKeys(prefs);
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.016f;  // the clock runs on, the interval never ends
        prefs.SetFloat("WaterLevel", 534.0f - t);
        prefs.SetFloat("FoodLevel", 700.0f - t);
        prefs.SetFloat("BabyFoodLevel", 450.0f - t);
        prefs.SetInt("total_score", prefs.GetInt("total_score"));
        prefs.Tick(t);
        benchmark::ClobberMemory();
    }
    if (storage.saves != 0) state.SkipWithError("a frame's writes reached storage");
}
BENCHMARK(BM_PrefsFrameWrites);

// One Flush of ~60 keys to a real file: encode, write, fsync, rename, fsync the folder.
void BM_PrefsFlushToFile(benchmark::State& state) {
    const auto folder = MakeTempFolder();
    {
        engine::PreferenceStore prefs(std::make_unique<engine::FilePrefsStorage>(folder));
        FillGameKeys(prefs);
        float water = 534.0f;
        for (auto _ : state) {
            prefs.SetFloat("WaterLevel", water -= 0.016f);
            if (!prefs.Flush()) state.SkipWithError("save failed");
        }
        state.counters["keys"] = static_cast<double>(prefs.Size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PrefsFlushToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
