// A level scene that leaves out a reference its level needs fails to load, naming the scene,
// the object and the field, instead of loading and sticking at that step for ever. The cases
// start from the shipped level-1 scene and take one reference out.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/registry/GameTypes.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TypeRegistry.h"

namespace {

using Json = nlohmann::json;

const std::string kAssets = std::string(HL_SOURCE_DIR) + "/assets";

Json ShippedLevel1() {
    std::ifstream in(kAssets + "/scenes/FullPrototypeLevel01.json");
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
}

Json& LevelComponent(Json& scene) {
    for (Json& o : scene["objects"]) {
        if (!o.contains("components")) continue;
        for (Json& c : o["components"]) {
            if (c["type"] == "Level01") return c;
        }
    }
    throw std::runtime_error("no Level01 in the scene");
}

std::string Load(const Json& scene) {
    engine::TypeRegistry types;
    engine::RegisterRuntimeTypes(types);
    game::RegisterGameTypes(types);
    engine::Scene loaded("FullPrototypeLevel01", 1, nullptr);
    engine::SceneLoader loader(types, kAssets + "/prefabs");
    std::string error = loader.LoadText(scene.dump(), "FullPrototypeLevel01.json", loaded);
    loaded.DestroyAll();
    return error;
}

TEST(RequiredReferencesTest, TheShippedLevelSceneLoads) {
    EXPECT_EQ(Load(ShippedLevel1()), "");
}

TEST(RequiredReferencesTest, LeavingOutAReferenceTheLevelUsesIsALoadErrorNamingIt) {
    // One field of the core, of the level's script and of several chore parts.
    for (const char* field : {"RewardPanel", "MomCharacterController", "kitchenPoint", "toothPaste",
                              "toasterRenderer", "coffeeCup", "diningTray", "waterLevelSlider"}) {
        SCOPED_TRACE(field);
        Json scene = ShippedLevel1();
        ASSERT_EQ(LevelComponent(scene).erase(field), 1u);
        const std::string error = Load(scene);
        EXPECT_NE(error.find("FullPrototypeLevel01.json"), std::string::npos) << error;
        EXPECT_NE(error.find("object \"Level\""), std::string::npos) << error;
        EXPECT_NE(error.find("level 1"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("the reference ") + field + ","), std::string::npos)
            << error;
    }
}

TEST(RequiredReferencesTest, OnlyWhatTheLevelUsesIsRequired) {
    struct Case {
        const char* what;
        int levelIndex;
        const char* field;  // taken out
        bool loads;
    };
    const Case cases[] = {
        // Level 1 has no baby: its references may be left out.
        {"the baby's cradle in level 1", 1, "babyCradle", true},
        // A test room outside the level table runs no script and needs nothing.
        {"the reward panel in a test room", 0, "RewardPanel", true},
        // Every level of the table needs the core, with a script or not yet.
        {"the reward panel in level 7", 7, "RewardPanel", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json scene = ShippedLevel1();
        Json& level = LevelComponent(scene);
        level["levelIndex"] = c.levelIndex;
        ASSERT_EQ(level.erase(c.field), 1u);
        EXPECT_EQ(Load(scene).empty(), c.loads) << Load(scene);
    }
}

}  // namespace
