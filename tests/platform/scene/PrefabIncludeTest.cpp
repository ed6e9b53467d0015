// A prefab included in a scene ({"include": ...}): its objects take the entry's place with their
// own names, its paths are the including file's, and overrides may add children in order.

#include <gtest/gtest.h>

#include <fstream>

#include "levels/Level01.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UIButton.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using testing_support::GameFixture;

// Loads scenes that include prefabs and checks both the objects that come out and the messages for
// includes that cannot be loaded. The first test runs a whole engine on files given as text, since
// it clicks buttons and needs frames. The error test calls the scene loader directly, with prefabs
// written to a folder and a new scene for each case. Both use the same rig, whose button points at
// an object the rig itself does not have.
class PrefabIncludeTest : public GameFixture {};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (const GameObject* o : objects)
        out.push_back(o->name);
    return out;
}

// The rig cannot load alone: Pause calls an object named Level, which the including scene has to
// supply, and the last entry includes a second prefab, Shop. The error test counts on the order
// here, as its expected path /objects/1/children/2/components/2 means Canvas, then Pause, then its
// Button.
const char* kRig = R"({"objects": [
    {"name": "Player", "position": [0, 1, 0]},
    {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
      {"name": "Hud", "components": [{"type": "RectTransform"}]},
      {"name": "Panel", "components": [{"type": "RectTransform"}]},
      {"name": "Pause", "components": [{"type": "RectTransform"}, {"type": "Image"},
         {"type": "Button", "onClick": [{"target": "Level", "call": "Level01.ButtonCunter"}]}]}]},
    {"include": "Shop"}]})";

TEST_F(PrefabIncludeTest, ObjectsTakeTheEntrysPlaceAndOverridesAddChildrenInOrder) {
    testing_support::GameFiles files;
    files.prefabs["Rig"] = kRig;
    files.prefabs["Shop"] =
        R"({"objects": [{"name": "Shop", "components": [{"type": "Renderer"}]}]})";
    files.prefabs["Room"] = R"({"objects": [{"name": "Shelf"}]})";
    // House uses "prefab" and so stays an object of its own, with the room's Shelf beneath it. The
    // rig uses "include" and leaves no object behind. Level comes last on purpose for the check:
    // buttons loaded before it must still find it.
    files.scenes = {{"Main", R"({"objects": [
        {"name": "House", "prefab": "Room",
         "overrides": {"Shelf": {"children": [{"name": "Jar", "components": [{"type": "RectTransform"},
             {"type": "Button", "onClick": [{"target": "Level", "call": "Level01.ButtonCunter"}]}]}]}}},
        {"include": "Rig", "overrides": {
            "Player": {"position": [1, 2, 3]},
            "Canvas": {"children": [{"name": "Meter", "components": [{"type": "RectTransform"}]},
                                    {"name": "Music", "components": [{"type": "RectTransform"}]}],
                       "childrenBefore": "Panel"},
            "Shop:Renderer": {"color": [0, 0, 1, 1]}}},
        {"name": "Level", "components": [{"type": "Level01"}]}]})"}};
    Engine& engine = Start(files);
    const Scene& scene = *engine.ActiveScene();
    // The one include entry becomes three roots between House and Level, and Shop, which came
    // through the include inside the rig, is among them.
    EXPECT_EQ(Names(scene.roots()),
              (std::vector<std::string>{"House", "Player", "Canvas", "Shop", "Level"}));
    EXPECT_EQ(Object("Player").Path(), "Player");
    EXPECT_FLOAT_EQ(Object("Player").transform().position().z, 3.f);
    // "childrenBefore" names Panel, so Meter and Music go in ahead of it in the order they are
    // written, and Hud and Pause keep their places.
    EXPECT_EQ(Names(Object("Canvas").children()),
              (std::vector<std::string>{"Hud", "Meter", "Music", "Panel", "Pause"}));
    // The key "Shop:Renderer" means the Renderer on the object Shop, and it reaches through the
    // rig to an object of the inner include.
    EXPECT_EQ(Object("Shop").GetComponent<Renderer>()->color, Color(0, 0, 1, 1));
    // The rig's button and the child added to the house both reach the scene's Level.
    Get<UIButton>("Pause").Click();
    RunFrames(1);  // the counter takes one step a frame
    Get<UIButton>("Jar").Click();
    // Each click adds one, so 2 means that both buttons found the same Level. With either one
    // unconnected the counter would stop at 1.
    EXPECT_EQ(Get<game::Level01>("Level").counter, 2);
    EXPECT_EQ(Object("Jar").Path(), "House/Shelf/Jar");
}

TEST(PrefabIncludeErrors, BadIncludesNameTheFileThePathAndWhatWasExpected) {
    const auto prefabs = testing_support::FreshFolder("include-prefabs");
    std::filesystem::create_directories(prefabs);
    const std::map<std::string, std::string> files = {
        {"Rig", kRig},
        {"Shop", R"({"objects": [{"name": "Shop"}]})"},
        {"Loop", R"({"objects": [{"include": "Loop"}]})"}};
    // The stream is a temporary, closed at the end of each statement, so every file is complete on
    // disk before the loader opens it.
    for (const auto& [name, text] : files)
        std::ofstream(prefabs / (name + ".json")) << text;
    struct Case {
        const char* what;
        const char* json;
        const char* expected;  // a part of the message
    };
    // A message names the file that holds the fault, not always the scene being loaded: a bad
    // entry or override in the scene gives Bad.json, while the endless include gives Loop.json and
    // the rig's unresolved button gives Rig.json. Paths count from that file's own root. Loop
    // includes itself, and the limit of 16 levels is what ends it.
    const Case cases[] = {
        {"an include with a name", R"({"objects": [{"include": "Shop", "name": "A"}]})",
         "Bad.json: /objects/0/name: unknown field \"name\" (an include takes include and "
         "overrides"},
        {"a missing prefab", R"({"objects": [{"include": "Nowhere"}]})",
         "Bad.json: /objects/0/include: no prefab \"Nowhere\""},
        {"an unsafe prefab name", R"({"objects": [{"include": "../Shop"}]})",
         "/objects/0/include: expected a prefab name"},
        {"an include of itself", R"({"objects": [{"include": "Loop"}]})",
         "Loop.json: /objects/0/include: prefabs nested more than 16 deep"},
        {"an override of an object it lacks",
         R"({"objects": [{"include": "Shop", "overrides": {"Till": {"active": false}}}]})",
         "Bad.json: /objects/0/overrides/Till: the include \"Shop\" has no object \"Till\""},
        {"an override of the include itself",
         R"({"objects": [{"include": "Shop", "overrides": {":Renderer": {}}}]})",
         "/objects/0/overrides/:Renderer: the include \"Shop\" is no object of its own"},
        {"childrenBefore alone",
         R"({"objects": [{"include": "Shop", "overrides": {"Shop": {"childrenBefore": "X"}}}]})",
         "/objects/0/overrides/Shop/childrenBefore: \"childrenBefore\" needs \"children\""},
        {"childrenBefore a child it lacks",
         R"({"objects": [{"include": "Shop", "overrides": {"Shop": {"children": [{"name": "C"}],
             "childrenBefore": "Till"}}}]})",
         "/objects/0/overrides/Shop/childrenBefore: object \"Shop\" has no child \"Till\""},
        {"a bad added child",
         R"({"objects": [{"include": "Shop", "overrides": {"Shop": {"children": [{"tag": "x"}]}}}]})",
         "Bad.json: /objects/0/overrides/Shop/children/0/name: expected the object's name"},
        {"a reference the including scene lacks", R"({"objects": [{"include": "Rig"}]})",
         "Rig.json: /objects/1/children/2/components/2/onClick/0/target: no object at path "
         "\"Level\""},
    };
    // With no engine here to do it, the test registers the engine's and the game's types itself
    // before any text is loaded.
    TypeRegistry types;
    RegisterRuntimeTypes(types);
    game::RegisterGameTypes(types);
    for (const Case& c : cases) {
        // Each case gets an empty scene, so objects left by a load that failed halfway cannot
        // affect the next.
        Scene scene("Bad", 0, nullptr);
        SceneLoader loader(types, prefabs);
        const std::string error = loader.LoadText(c.json, "Bad.json", scene);
        EXPECT_NE(error.find(c.expected), std::string::npos)
            << c.what << ": got \"" << error << "\"";
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": one line";
    }
}

}  // namespace
