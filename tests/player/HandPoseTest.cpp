// The first-person hands take the pose of what they carry while it is shown, and keep it while
// another carried thing of the same pose is still shown.

#include <gtest/gtest.h>

#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

constexpr const char* kScene = R"({"objects": [
  {"name": "Hands", "components": [{"type": "Animator", "parameters": {"isGripping": false, "isHoldingTray": false},
    "clips": [{"name": "Grip", "parameter": "isGripping", "tracks": [
      {"target": "Palm", "property": "rotation", "keys": [[0, [0, 0, -80]]]}]}]}],
   "children": [{"name": "Palm"}]},
  {"name": "Carried", "children": [
    {"name": "Tray", "active": false, "components": [
      {"type": "HandPose", "hands": "Hands", "parameter": "isHoldingTray"}]},
    {"name": "Cup", "active": false, "components": [
      {"type": "HandPose", "hands": "Hands", "parameter": "isGripping"}]},
    {"name": "Kettle", "active": false, "components": [
      {"type": "HandPose", "hands": "Hands", "parameter": "isGripping"}]}]}]})";

class HandPoseTest : public testing_support::GameFixture {
protected:
    bool Holds(const char* parameter) { return Get<Animator>("Hands").GetBool(parameter); }
    void Show(const char* name, bool on) {
        Object(name).SetActive(on);
        RunFrames(1);
    }
};

TEST_F(HandPoseTest, TheHandsHoldWhatIsShownAndLetGoWhenTheLastOfAPoseIsPutDown) {
    Start(kScene);
    RunFrames(1);
    EXPECT_FALSE(Holds("isHoldingTray"));
    Show("Tray", true);
    EXPECT_TRUE(Holds("isHoldingTray"));
    EXPECT_FALSE(Holds("isGripping"));
    Show("Tray", false);
    EXPECT_FALSE(Holds("isHoldingTray"));

    // The kettle is taken up before the cup is put down: the grip stays.
    Show("Cup", true);
    Show("Kettle", true);
    Show("Cup", false);
    EXPECT_TRUE(Holds("isGripping"));
    Show("Kettle", false);
    EXPECT_FALSE(Holds("isGripping"));
}

}  // namespace
