// The mother's steps sound like the floor under her: the tiles of the kitchen and the bathroom,
// the boards of the other rooms, a rug wherever one lies on them; where nothing says, boards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/Level01.h"
#include "platform/runtime/SoundEffects.h"
#include "platform/scene/Rigidbody.h"
#include "player/Footsteps.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class FootstepsTest : public testing_support::GameFixture {};

TEST_F(FootstepsTest, TheFloorUnderTheFeetNamesTheStep) {
    StartShipped("FullPrototypeLevel01");
    RunFrames(1);
    auto& steps = Get<game::Footsteps>("MomCharacterController");
    const float feet = 0.02f;  // standing on the floor (rugs are a centimetre thick)
    struct Case {
        const char* on;  // an object the point lies on
        Vec3 offset;
        const char* kind;
    };
    for (const Case& c : {Case{"KitchenFloor", {0.f, 0.f, 0.f}, "tiles"},
                          Case{"BathRoomFloor", {0.f, 0.f, 2.f}, "tiles"},
                          Case{"LivingRoomFloor", {3.f, 0.f, 3.f}, "wood"},
                          Case{"BedroomRug", {0.f, 0.f, 0.f}, "rug"},
                          Case{"CorridorRunner", {5.f, 0.f, 0.f}, "rug"},
                          Case{"DiningRug", {0.f, 0.f, 0.f}, "rug"}}) {
        Vec3 at = Object(c.on).transform().position() + c.offset;
        at.y = feet;
        EXPECT_EQ(steps.FloorAt(at), c.kind) << "on " << c.on;
    }
    EXPECT_EQ(steps.FloorAt({500.f, feet, 500.f}), "wood") << "outside every floor";
    EXPECT_EQ(steps.FloorAt({5.f, 10.f, 1.f}), "wood") << "far above the kitchen";
}

}  // namespace

namespace {

using namespace engine;

class FootstepsWalkTest : public testing_support::GameFixture {};

TEST_F(FootstepsWalkTest, WalkingFromTheKitchenTilesOntoTheLivingRoomBoardsChangesTheStep) {
    StartShipped("FullPrototypeLevel01");
    Get<game::Level01>("Level").levelIndex = 0;  // no script: the walk alone
    std::vector<std::string> steps;
    engine_->Sounds().onStarted.push_back([&](const SoundStart& s) {
        if (s.clip.rfind("step_", 0) == 0) steps.push_back(s.clip);
    });
    GameObject& rig = Object("MomCharacterController");
    // Through the open doorway between the two rooms, clear of the dining rug.
    rig.transform().SetPosition({-3.5f, rig.transform().position().y, 1.f});
    RunFrames(5);
    auto* body = rig.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    for (int frame = 0; frame < 75; ++frame) {  // 2.5 s at 3 m/s, along -x
        body->SetVelocity({-3.f, body->velocity().y, 0.f});
        RunFrames(1);
    }
    ASSERT_GE(steps.size(), 4u) << "a walk of some metres, hardly a step heard";
    EXPECT_EQ(steps.front(), "step_tiles") << "the kitchen is tiled";
    EXPECT_EQ(steps.back(), "step_wood") << "the living room has boards";
    EXPECT_LT(rig.transform().position().x, -7.f) << "the walk did not reach the living room";
}

}  // namespace
