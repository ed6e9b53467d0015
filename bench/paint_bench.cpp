// The rub-to-clean kit at the sizes the game uses: a 128 x 128 dirt layer, counted after every
// change, and a frame with a finger rubbing across the surface.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/registry/GameTypes.h"
#include "platform/paint/Paint.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace {

using namespace engine;

void BM_EraseOneDab(benchmark::State& state) {
    PaintLayer layer(128, 128, {0.4f, 0.3f, 0.2f, 1.f});
    float u = 0.f;
    for (auto _ : state) {
        u = u > 1.f ? 0.f : u + 0.01f;
        benchmark::DoNotOptimize(layer.Erase({u, 0.5f}, SoftBrush{}));
        if (layer.TexelAt({0.5f, 0.5f}).a == 0) layer.Fill({0.4f, 0.3f, 0.2f, 1.f});
    }
}
BENCHMARK(BM_EraseOneDab);

// A fridge-sized scene: camera, one 128 x 128 surface, and a finger sweeping across it.
std::filesystem::path WriteScene() {
    auto dir =
        std::filesystem::temp_directory_path() / ("hl-paint-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "build.json")
        << R"({"scenes": [{"name": "Rub", "file": "Rub.json"}]})";
    std::ofstream(dir / "scenes" / "Rub.json") << R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera"}]},
      {"name": "Dirt", "position": [0, 0, 2], "scale": [1.2, 1.2, 1], "components": [
        {"type": "Renderer", "mesh": "Quad"}, {"type": "BoxCollider", "size": [1, 1, 0.02]},
        {"type": "RubToClean", "cam": "Cam"}, {"type": "ChannelCounter"}]}]})";
    return dir;
}

void BM_RubbingFrameWithCount(benchmark::State& state) {
    EngineConfig config;
    config.assetsDir = WriteScene();
    Engine engine(std::move(config), game::RegisterGameTypes);
    if (!engine.Init().empty() || !engine.LoadScene(0).empty()) {
        state.SkipWithError("scene did not load");
        return;
    }
    engine.Frame(1.f / 30.f);
    auto* dirt = engine.ActiveScene()->FindComponent<RubToClean>();
    const Camera* cam = engine.ActiveScene()->FindComponent<Camera>();
    const Vec2 a = Vec2(cam->WorldToScreenPoint({-0.6f, 0.f, 2.f}));
    const Vec2 b = Vec2(cam->WorldToScreenPoint({0.6f, 0.f, 2.f}));
    engine.Input().QueueTouch({1, TouchPhase::Began, a});
    engine.Frame(1.f / 30.f);
    int k = 0;
    for (auto _ : state) {
        // A finger moving ~120 px a frame, back and forth, and the cleaning reading taken.
        const float t = static_cast<float>(k++ % 8) / 8.f;
        engine.Input().QueueTouch({1, TouchPhase::Moved, glm::mix(a, b, k / 8 % 2 ? 1.f - t : t)});
        engine.Frame(1.f / 30.f);
        benchmark::DoNotOptimize(ChannelCounter::RatioA(engine));
        if (k % 64 == 0) dirt->Layer().Fill({0.4f, 0.3f, 0.2f, 1.f});
    }
    std::filesystem::remove_all(WriteScene());
}
BENCHMARK(BM_RubbingFrameWithCount);

void BM_CountAfterChange(benchmark::State& state) {
    PaintLayer layer(128, 128, {0.4f, 0.3f, 0.2f, 1.f});
    std::int64_t passing = 0;
    for (auto _ : state) {
        layer.Erase({0.5f, 0.5f}, SoftBrush{.strength = 0.01f});  // a change: a fresh count
        for (const Rgba8& t : layer.texels())
            passing += t.a > 127;
        benchmark::DoNotOptimize(passing);
    }
}
BENCHMARK(BM_CountAfterChange);

}  // namespace
