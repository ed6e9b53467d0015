// The mother's steps sound like the floor under her: the tiles of the kitchen and the bathroom,
// the boards of the other rooms, a rug wherever one lies on them; where nothing says, boards.

#include <gtest/gtest.h>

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
