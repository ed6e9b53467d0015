// Feeds arbitrary bytes to the scene loader: it must report an error or load, never crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/registry/GameTypes.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::TypeRegistry* types = [] {
        auto* t = new engine::TypeRegistry;
        engine::RegisterRuntimeTypes(*t);
        game::RegisterGameTypes(*t);
        return t;
    }();
    engine::Scene scene("Fuzz", 0, nullptr);
    engine::SceneLoader loader(*types, "/nonexistent-prefabs");
    std::string text(reinterpret_cast<const char*>(data), size);
    (void)loader.LoadText(text, "fuzz.json", scene);
    return 0;
}
