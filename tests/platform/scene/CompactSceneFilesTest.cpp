// The browser bundle's compact scene files: the game's own scenes load from them into the same
// objects, and a broken or vanished source file is named, never passed on.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/registry/GameTypes.h"
#include "platform/prefs/TempFolder.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/CompactSceneFiles.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fs = std::filesystem;
using engine::test_support::ReadFile;
using engine::test_support::TempFolder;
using engine::test_support::WriteFile;

namespace {

// Checks the compact files by what they load into: a scene is loaded once from the source assets
// and once from the compacted folder, and the two lists of object paths must be equal.
// CollectPaths lists an object before its children, in child order, so a change of order fails the
// comparison as a lost object does. LoadedObjects builds an engine of its own for each load and
// returns a list of strings that outlives it. The second test works on small files in temporary
// folders and pins the exact output and messages.
void CollectPaths(const engine::GameObject& o, std::vector<std::string>& out) {
    out.push_back(o.Path());
    for (const engine::GameObject* c : o.children())
        CollectPaths(*c, out);
}

// Every object's path in the level, loaded from the assets folder `assets`.
std::vector<std::string> LoadedObjects(const std::string& assets, const std::string& scene) {
    engine::EngineConfig config;
    config.assetsDir = assets;
    engine::Engine e(std::move(config), game::RegisterGameTypes);
    // Statics belong to the process, not to the engine, so they are put back here lest one load
    // leave its values to the next.
    game::ResetGameStatics();
    std::vector<std::string> paths;
    // A failure comes back as a list of one line. It fails the size check in the test, which then
    // prints that line as the reason.
    if (const std::string error = e.Init(); !error.empty()) return {"init: " + error};
    if (const std::string error = e.LoadScene(scene); !error.empty()) return {"load: " + error};
    for (const engine::GameObject* root : e.ActiveScene()->roots())
        CollectPaths(*root, paths);
    return paths;
}

TEST(CompactSceneFiles, TheGamesScenesLoadFromThemIntoTheSameObjects) {
    TempFolder out;
    const fs::path assets = fs::path(HL_SOURCE_DIR) / "assets";
    for (const char* dir : {"scenes", "prefabs"}) {
        // Both folders keep their names under the output, so it can serve as an assets folder
        // itself further down.
        const engine::CompactResult r = engine::CompactSceneFiles(assets / dir, out / dir);
        ASSERT_EQ(r.error, "");
        EXPECT_GT(r.written, 0);
        for (const auto& e : fs::directory_iterator(assets / dir)) {
            const std::string original = ReadFile(e.path());
            const std::string compact = ReadFile(out / dir / e.path().filename());
            // The source is parsed with comments allowed, the compact file without, so a comment
            // left in the output would fail here.
            EXPECT_EQ(nlohmann::json::parse(original, nullptr, false, true),
                      nlohmann::json::parse(compact))
                << e.path();
            EXPECT_LT(compact.size(), original.size() * 3 / 4) << e.path() << " is not compact";
        }
    }
    for (const char* scene : {"FullPrototypeLevel01", "MainMenu"}) {
        const std::vector<std::string> original = LoadedObjects(assets.string(), scene);
        ASSERT_GT(original.size(), 10u) << original.front();
        EXPECT_EQ(LoadedObjects(out.Path().string(), scene), original) << scene;
    }
}

TEST(CompactSceneFiles, ABrokenFileIsNamedAndAVanishedOneLeavesTheBundle) {
    TempFolder in, out;
    fs::create_directories(out.Path());
    WriteFile(in / "A.json",
              "// a header\n{\n \"objects\": [\n  {\"name\": \"Two words\", \"x\": 0.1}\n ]\n}\n");
    WriteFile(in / "notes.txt", "not a scene");
    // This output has no source beside A.json and notes.txt, so the run must delete it and count
    // it as removed.
    WriteFile(out / "Gone.json", "{}");
    engine::CompactResult r = engine::CompactSceneFiles(in.Path(), out.Path());
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.removed, 1);
    // Only the space inside the string survives: the header comment, the line breaks and the
    // indentation are gone, and 0.1 is still written as 0.1.
    EXPECT_EQ(ReadFile(out / "A.json"), R"({"objects":[{"name":"Two words","x":0.1}]})");
    EXPECT_FALSE(fs::exists(out / "Gone.json"));
    EXPECT_FALSE(fs::exists(out / "notes.txt"));

    // The array is never closed. The message must carry the file's full path, and no B.json may
    // appear in the output.
    WriteFile(in / "B.json", "{\"objects\": [}");
    r = engine::CompactSceneFiles(in.Path(), out.Path());
    EXPECT_NE(r.error.find((in / "B.json").string() + ": /: malformed JSON at byte "),
              std::string::npos)
        << r.error;
    EXPECT_FALSE(fs::exists(out / "B.json"));

    r = engine::CompactSceneFiles(in / "missing", out.Path());
    EXPECT_NE(r.error.find("cannot list the folder"), std::string::npos) << r.error;
}

}  // namespace
