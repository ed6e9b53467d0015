// The runtime's frame and scene loading on a 1,000-object scene with a running level controller.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "app/registry/GameTypes.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace {

/// A house-like scene: the Sandbox's level objects plus props in rooms, 1,000 objects in all.
std::string ThousandObjectScene() {
    // A missing or broken Sandbox.json throws here, because exceptions are on; the last argument
    // lets the file contain comments.
    std::ifstream in(std::string(HL_SOURCE_DIR) + "/assets/scenes/Sandbox.json");
    nlohmann::json scene = nlohmann::json::parse(in, nullptr, true, true);
    // A lambda cannot name itself, so it takes itself as a parameter to recurse. Children count as
    // well as their parents: a root with two leaf children gives 3.
    auto count = [](const nlohmann::json& list, auto& self) -> int {
        int n = 0;
        for (const auto& o : list)
            n += 1 + (o.contains("children") ? self(o["children"], self) : 0);
        return n;
    };
    int n = count(scene["objects"], count);
    // The counter n starts at what Sandbox.json already holds and i at 0, so names and grid places
    // start afresh: from 300 objects, i runs 0 to 699. A scene that already holds 1,000 or more
    // gets no props.
    for (int i = 0; n < 1000; ++i, ++n) {
        // Props fill rows of 40, 0.5 apart in x and 0.8 in z, by integer division: number 85 is
        // column 5 of row 2, at x = -7.5, z = -8.4.
        nlohmann::json prop = {
            {"name", "Prop" + std::to_string(i)},
            {"position", {(i % 40) * 0.5 - 10, 0.2, (i / 40) * 0.8 - 10}},
            {"components", nlohmann::json::array({{{"type", "Renderer"}, {"mesh", "Box"}}})}};
        // Props 0, 3, 6 and so on also collide; the others are only drawn.
        if (i % 3 == 0)
            prop["components"].push_back({{"type", "BoxCollider"}, {"size", {0.3, 0.3, 0.3}}});
        scene["objects"].push_back(prop);
    }
    return scene.dump();
}

// The folder is the same for every caller, and each call replaces Big.json, so a benchmark must
// load its scene before the next call writes another.
std::filesystem::path WriteAssets(const std::string& sceneText) {
    auto dir = std::filesystem::temp_directory_path() / "hl-bench-assets";
    std::filesystem::create_directories(dir / "scenes");
    // These streams are temporaries, closed at the end of their statements, so both files are
    // complete before an engine reads them.
    std::ofstream(dir / "scenes" / "Big.json") << sceneText;
    std::ofstream(dir / "scenes" / "build.json")
        << R"({"scenes": [{"name": "Big", "file": "Big.json"}]})";
    return dir;
}

void BM_Frame1000Objects(benchmark::State& state) {
    engine::EngineConfig config;
    config.assetsDir = WriteAssets(ThousandObjectScene());
    engine::Engine e(std::move(config), game::RegisterGameTypes);
    // Both calls return an error text, empty on success; the scene is loaded only if Init
    // succeeded.
    if (!e.Init().empty() || !e.LoadScene("Big").empty()) {
        state.SkipWithError("scene did not load");
        return;
    }
    // Two seconds of game time pass untimed, so the first frames after loading stay out of the
    // figure.
    for (int i = 0; i < 60; ++i)
        e.Frame(1.f / 30.f);  // settle
    for (auto _ : state)
        e.Frame(1.f / 30.f);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// A frame of a scene that is nothing but N static colliders (walls, shelves, furniture) that
// never move: what the world's still geometry costs each frame.
void BM_FrameStaticColliders(benchmark::State& state) {
    // Made an array explicitly: with an argument of 0 nothing is pushed, and a default json value
    // would be written as null instead of [].
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < state.range(0); ++i) {
        objects.push_back({{"name", "Wall" + std::to_string(i)},
                           {"position", {(i % 100) * 1.0, 0.5, (i / 100) * 1.0}},
                           {"components", nlohmann::json::array({{{"type", "BoxCollider"},
                                                                  {"size", {0.8, 1, 0.8}}}})}});
    }
    engine::EngineConfig config;
    config.assetsDir = WriteAssets(nlohmann::json{{"objects", objects}}.dump());
    engine::Engine e(std::move(config), game::RegisterGameTypes);
    if (!e.Init().empty() || !e.LoadScene("Big").empty()) {
        state.SkipWithError("scene did not load");
        return;
    }
    for (int i = 0; i < 10; ++i)
        e.Frame(1.f / 30.f);
    for (auto _ : state)
        e.Frame(1.f / 30.f);
}
// The run with 0 colliders is the baseline; what the others take beyond it is the cost of the
// colliders.
BENCHMARK(BM_FrameStaticColliders)->Arg(0)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The text is built and the types registered once, outside the timing. Without an Engine, the
// runtime's own types have to be registered here too. Each pass makes and destroys its own scene
// and loader, so teardown is timed as well.
void BM_Load1000ObjectScene(benchmark::State& state) {
    const std::string text = ThousandObjectScene();
    engine::TypeRegistry types;
    engine::RegisterRuntimeTypes(types);
    game::RegisterGameTypes(types);
    for (auto _ : state) {
        engine::Scene scene("Big", 0, nullptr);
        engine::SceneLoader loader(types, "prefabs");
        std::string error = loader.LoadText(text, "Big.json", scene);
        if (!error.empty()) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(scene.objects().size());
    }
}
BENCHMARK(BM_Load1000ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The benchmark argument is an index into this list, so its order matters: BM_LevelFrame follows
// the list's length, but BM_LevelAutoplay has a fixed range of 0 to 4.
const char* const kLevelScenes[] = {"FullPrototypeLevel01",         "FullPrototypeLevel02_Medical",
                                    "FullPrototypeLevel03",         "FullPrototypeLevel04",
                                    "FullPrototypeLevel05_Medical", "FullPrototypeLevel06"};

// A frame of a level scene (arg: 0 for level 1, ...): every behaviour and physics, headless.
void BM_LevelFrame(benchmark::State& state) {
    const char* scene = kLevelScenes[state.range(0)];
    // Shows the scene's name in the report beside the bare index.
    state.SetLabel(scene);
    engine::EngineConfig config;
    config.assetsDir = std::string(HL_SOURCE_DIR) + "/assets";
    engine::Engine e(std::move(config), game::RegisterGameTypes);
    if (!e.Init().empty() || !e.LoadScene(scene).empty()) {
        state.SkipWithError("the level did not load");
        return;
    }
    for (int i = 0; i < 60; ++i)
        e.Frame(1.f / 30.f);
    for (auto _ : state)
        e.Frame(1.f / 30.f);
}
BENCHMARK(BM_LevelFrame)
    ->DenseRange(0, static_cast<int>(std::size(kLevelScenes)) - 1)
    ->Unit(benchmark::kMicrosecond);

// Loading the level-1 scene with the house prefab (files read, validated, objects made and
// started), as a player waits for it after the menu.
void BM_LoadLevel1(benchmark::State& state) {
    engine::EngineConfig config;
    config.assetsDir = std::string(HL_SOURCE_DIR) + "/assets";
    engine::Engine e(std::move(config), game::RegisterGameTypes);
    if (!e.Init().empty()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    // One engine serves all passes, so every load after the first runs in an engine that has
    // already loaded this level.
    for (auto _ : state) {
        // Statics outlive a scene, so they are reset before each load; the reset is part of the
        // measured time.
        game::ResetGameStatics();
        if (!e.LoadScene("FullPrototypeLevel01").empty()) {
            state.SkipWithError("level 1 did not load");
            return;
        }
    }
}
BENCHMARK(BM_LoadLevel1)->Unit(benchmark::kMillisecond);

}  // namespace

#include <chrono>

#include "app/bot/AutoplayBot.h"
#include "app/run/ScriptDriver.h"

namespace {

// The bot plays a level to its end headless; "speedup" is game time over real time.
void BM_LevelAutoplay(benchmark::State& state) {
    const char* scene = kLevelScenes[state.range(0)];
    state.SetLabel(scene);
    // Both totals run over all iterations. The benchmark's own time also includes starting the
    // engine and loading, which realSeconds leaves out.
    double gameSeconds = 0.0, realSeconds = 0.0;
    for (auto _ : state) {
        game::ResetGameStatics();
        engine::EngineConfig config;
        config.assetsDir = std::string(HL_SOURCE_DIR) + "/assets";
        engine::Engine e(std::move(config), game::RegisterGameTypes);
        if (!e.Init().empty() || !e.LoadScene(scene).empty()) {
            state.SkipWithError("the level did not load");
            return;
        }
        // Declared after the engine, and the bot after the driver it uses, so they are destroyed
        // in the reverse order.
        game::ScriptDriver driver(e);
        game::AutoplayBot bot(e, driver);
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        // The cap is 36,000 frames, 20 minutes of game time, so a stuck bot ends in an error
        // rather than an endless run.
        while (!bot.finished() && frames < 30 * 1200) {
            // The bot goes before the driver, so what it asks of the driver can still reach this
            // frame.
            bot.BeforeFrame();
            driver.BeforeFrame();
            e.Frame(1.f / 30.f);
            ++frames;
        }
        realSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // At 30 frames a second, 4,500 frames add 150 game seconds; played in 3 real seconds, that
        // is a speedup of 50.
        gameSeconds += frames / 30.0;
        if (!bot.finished()) state.SkipWithError("the bot did not finish the level");
    }
    // The floor of 1e-9 keeps the division from being by zero.
    state.counters["speedup"] = gameSeconds / std::max(realSeconds, 1e-9);
    state.counters["gameSeconds"] = gameSeconds / static_cast<double>(state.iterations());
}
// Every level with an end: level 6 has none to play to.
BENCHMARK(BM_LevelAutoplay)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
