#pragma once
// A tiny game for tests: writes scene files into a fresh assets folder, starts an engine with
// the game's types on memory prefs, and runs frames of 1/30 s.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/registry/GameTypes.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/runtime/Engine.h"
#include "support/AdCallsSpy.h"

namespace testing_support {

inline std::filesystem::path FreshFolder(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() /
        ("hl-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// Scenes by name (in build order) -> JSON text; prefabs by name -> JSON text.
struct GameFiles {
    std::vector<std::pair<std::string, std::string>> scenes;
    std::map<std::string, std::string> prefabs;
};

inline std::filesystem::path WriteAssets(const GameFiles& files) {
    auto dir = FreshFolder("assets");
    std::string build = "{\"scenes\": [";
    for (std::size_t i = 0; i < files.scenes.size(); ++i) {
        const auto& [name, text] = files.scenes[i];
        build += (i ? "," : "") + std::string("{\"name\":\"") + name + "\",\"file\":\"" + name +
                 ".json\"}";
        WriteFile(dir / "scenes" / (name + ".json"), text);
    }
    WriteFile(dir / "scenes" / "build.json", build + "]}");
    for (const auto& [name, text] : files.prefabs)
        WriteFile(dir / "prefabs" / (name + ".json"), text);
    return dir;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { game::ResetGameStatics(); }
    void TearDown() override {
        engine_.reset();
        game::ResetGameStatics();
    }

    /// Starts the engine on these scenes and loads the first; fails the test on an error.
    engine::Engine& Start(const GameFiles& files) {
        engine::EngineConfig config;
        config.assetsDir = WriteAssets(files);
        if (configure) configure(config);
        auto types = [this](engine::TypeRegistry& t) {
            game::RegisterGameTypes(t);
            AdCallsSpy::Register(t);
            if (extraTypes) extraTypes(t);
        };
        engine_ = std::make_unique<engine::Engine>(std::move(config), types);
        EXPECT_EQ(engine_->Init(), "");
        EXPECT_EQ(engine_->LoadScene(0), "");
        return *engine_;
    }
    /// Starts the engine on the shipped assets at the named scene.
    engine::Engine& StartShipped(const std::string& scene) {
        engine::EngineConfig config;
        config.assetsDir = std::filesystem::path(HL_SOURCE_DIR) / "assets";
        engine_ = std::make_unique<engine::Engine>(std::move(config), game::RegisterGameTypes);
        EXPECT_EQ(engine_->Init(), "");
        EXPECT_EQ(engine_->LoadScene(scene), "");
        return *engine_;
    }
    engine::Engine& Start(const std::string& sceneJson) {
        return Start(GameFiles{{{"Test", sceneJson}}, {}});
    }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->Frame(1.f / 30.f);
    }
    void RunSeconds(double s) { RunFrames(static_cast<int>(s * 30.0 + 0.5)); }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = nullptr;
        for (const engine::Scene* s : engine_->Scenes()) {
            if (!o) o = s->FindByName(name);
        }
        EXPECT_NE(o, nullptr) << "no object " << name;
        return *o;
    }
    template <class T>
    T& Get(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        EXPECT_NE(c, nullptr) << name << " has no such component";
        return *c;
    }

    std::unique_ptr<engine::Engine> engine_;
    /// Test-only behaviour types to register besides the game's.
    std::function<void(engine::TypeRegistry&)> extraTypes;
    /// Changes the engine's settings before Start makes it (ad service, network, ...).
    std::function<void(engine::EngineConfig&)> configure;
};

}  // namespace testing_support
