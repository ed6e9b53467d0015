// Scene data: prefabs with overrides, references by path, button bindings, and one clear
// message for each kind of bad data.

#include <gtest/gtest.h>

#include "levels/Level01.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;
using testing_support::GameFixture;

// Adds nothing to GameFixture, which supplies Start, Object and Get; the class exists to give
// these tests a suite name of their own.
class SceneLoaderTest : public GameFixture {};

// One prefab instance shows three things at once: overrides replace the prefab's values, instance
// objects hang below the object that names the prefab, and paths written in the prefab are
// resolved from the instance. The door controller says plain "Door" although that object ends up
// at House/Door; looked up from the scene's root, the path would be dangling, which the error
// table below lists as a load error.
TEST_F(SceneLoaderTest, PrefabInstancesTakeOverridesAndResolveTheirOwnPaths) {
    testing_support::GameFiles files;
    // The lamp starts active and yellow, so both overrides below change a value and neither check
    // can pass on the prefab's own data.
    files.prefabs["Room"] = R"({"objects": [
        {"name": "Lamp", "components": [{"type": "Renderer", "color": [1, 1, 0, 1]}]},
        {"name": "Door", "tag": "RaycastHitObject", "components": [{"type": "BoxCollider", "size": [1, 2, 0.1]}]},
        {"name": "Doors", "components": [{"type": "DoorController", "bathRoomDoor": "Door"}]}]})";
    // An override key is a path inside the prefab: "Lamp" reaches the object's own fields, and
    // "Lamp:Renderer" the fields of a component on it. The comment in the JSON is part of the
    // test, since scene files may carry them.
    files.scenes = {{"Main", R"({"objects": [  // comments are allowed
        {"name": "House", "prefab": "Room", "position": [5, 0, 0],
         "overrides": {"Lamp": {"active": false}, "Lamp:Renderer": {"color": [0, 0, 1, 1]}}}]})"}};
    Start(files);
    GameObject& lamp = Object("Lamp");
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_EQ(lamp.GetComponent<Renderer>()->color, Color(0, 0, 1, 1));
    EXPECT_EQ(lamp.Path(), "House/Lamp");
    // The lamp has no position of its own, so the 5 comes from House at [5, 0, 0].
    EXPECT_FLOAT_EQ(lamp.transform().position().x, 5.f);
}

// One button carries two bindings on the same target, one without an argument and one passing 4. A
// single click must run both, so a loader that kept just the first or the last entry would fail
// one of the two checks.
TEST_F(SceneLoaderTest, ButtonsCallTheirBoundOperations) {
    Start(R"({"objects": [
        {"name": "Level", "components": [{"type": "Level01"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
          {"name": "Plus", "components": [{"type": "RectTransform"}, {"type": "Image"},
             {"type": "Button", "onClick": [{"target": "Level", "call": "Level01.ButtonCunter"},
                                             {"target": "Level", "call": "Level01._LevelBtnAction", "arg": 4}]}]}]}]})");
    // Click is called directly, so the result depends on the bindings and not on layout, hit
    // testing or a frame passing.
    Get<UIButton>("Plus").Click();
    EXPECT_EQ(Get<game::Level01>("Level").counter, 1);
    EXPECT_EQ(Get<game::Level01>("Level").levelIndex, 4);
}

// Each class of bad data gives one message with the file, the JSON path and what was expected.
TEST(SceneLoaderErrors, BadDataNamesTheFileThePathAndWhatWasExpected) {
    // The label is there for failure output. Matching a part of the message leaves the rest of its
    // wording free to change.
    struct Case {
        const char* what;
        const char* json;
        const char* expected;  // a part of the message
    };
    // Paths count from 0, so /objects/1 is the second object. An error in one field ends in that
    // field's name, while a range error found on the finished component, such as a radius of -1,
    // stops at the component. Text that does not parse has no path beyond "/", and 1e999 belongs
    // there because the number overflows in the parser. 18446744073709551615 is 2^64 - 1: cast to
    // a signed 64-bit integer it would turn into -1 and slip through a 32-bit range check.
    const Case cases[] = {
        {"malformed JSON", R"({"objects": [ {"name": "A", } ]})",
         "Bad.json: /: malformed JSON at byte"},
        {"not an object", R"([1, 2])", "Bad.json: /: expected an object"},
        {"unknown object field", R"({"objects": [{"name": "A", "colour": 1}]})",
         "/objects/0/colour: unknown field"},
        {"missing name", R"({"objects": [{"tag": "x"}]})",
         "/objects/0/name: expected the object's name"},
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Levl01"}]}]})",
         "/objects/0/components/0/type: unknown component type \"Levl01\""},
        {"unknown component field",
         R"({"objects": [{"name": "A", "components": [{"type": "Level01", "levelIdx": 1}]}]})",
         "/objects/0/components/0/levelIdx: unknown field \"levelIdx\""},
        {"wrong value type",
         R"({"objects": [{"name": "A", "components": [{"type": "Level01", "levelIndex": "one"}]}]})",
         "/objects/0/components/0/levelIndex: expected a 32-bit integer, got a string \"one\""},
        {"an unsigned integer past the signed range",
         R"({"objects": [{"name": "A", "components": [{"type": "Level01", "levelIndex": 18446744073709551615}]}]})",
         "/objects/0/components/0/levelIndex: expected a 32-bit integer"},
        {"dangling reference",
         R"({"objects": [{"name": "A", "components": [{"type": "Level01", "RewardPanel": "Canvas/Nope"}]}]})",
         "/objects/0/components/0/RewardPanel: no object at path \"Canvas/Nope\""},
        {"reference to the wrong kind",
         R"({"objects": [{"name": "B"}, {"name": "A", "components": [{"type": "Level01", "totalScoreTxt": "B"}]}]})",
         "/objects/1/components/0/totalScoreTxt: object \"B\" has no"},
        {"zero-size collider",
         R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider", "size": [1, 0, 1]}]}]})",
         "/objects/0/components/0: a box collider's size must be above 0"},
        {"negative radius",
         R"({"objects": [{"name": "A", "components": [{"type": "SphereCollider", "radius": -1}]}]})",
         "/objects/0/components/0: a collider's radius must be above 0"},
        {"unknown material",
         R"({"objects": [{"name": "A", "components": [{"type": "Renderer", "material": "Wool"}]}]})",
         "/objects/0/components/0/material: expected one of None, Wood, Tiles"},
        {"occlusion out of range",
         R"({"objects": [{"name": "A", "components": [{"type": "Renderer", "occlusion": 2}]}]})",
         "/objects/0/components/0: a renderer's occlusion must be from 0 to 1"},
        {"non-finite position", R"({"objects": [{"name": "A", "position": [0, 1e999, 0]}]})",
         "Bad.json: /: malformed JSON (number overflow"},
        {"position of two numbers", R"({"objects": [{"name": "A", "position": [0, 1]}]})",
         "/objects/0/position: expected an array of 3 numbers"},
        {"bad binding",
         R"({"objects": [{"name": "A", "components": [{"type": "RectTransform"}, {"type": "Button",
             "onClick": [{"target": "A", "call": "Level01.Explode"}]}]}]})",
         "/objects/0/components/1/onClick/0/call: \"Level01\" has no button operation \"Explode\""},
        {"missing prefab", R"({"objects": [{"name": "A", "prefab": "Nowhere"}]})",
         "/objects/0/prefab: no prefab \"Nowhere\""},
        {"unsafe prefab name", R"({"objects": [{"name": "A", "prefab": "../../etc/passwd"}]})",
         "/objects/0/prefab: expected a prefab name"},
    };
    // Engine and game types are both needed: without the game's, every Level01 case would stop at
    // "unknown component type" and never reach the field it is about. The cases share this
    // registry.
    TypeRegistry types;
    RegisterRuntimeTypes(types);
    game::RegisterGameTypes(types);
    // No prefab is written into this folder, so "Nowhere" has nothing to match.
    const auto prefabs = testing_support::FreshFolder("prefabs");
    for (const Case& c : cases) {
        // Each case gets a new scene, so objects left by a load that failed halfway cannot affect
        // the next one.
        Scene scene("Bad", 0, nullptr);
        SceneLoader loader(types, prefabs);
        std::string error = loader.LoadText(c.json, "Bad.json", scene);
        // A load that wrongly succeeds fails here too, because an empty message does not contain
        // the expected part.
        EXPECT_NE(error.find(c.expected), std::string::npos)
            << c.what << ": got \"" << error << "\"";
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": one line";
    }
}

}  // namespace
