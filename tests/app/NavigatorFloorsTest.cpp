// The bot's way between the clinic's two floors: a straight line from the hall to a room
// upstairs is no way (a horizontal look under the first floor finds nothing in between), the
// stairs are, and a route from the entrance to room 214 climbs them.

#include <gtest/gtest.h>

#include "app/bot/Navigator.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"

namespace {

using namespace engine;

class NavigatorFloorsTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartShipped("FullPrototypeLevel04");
        RunFrames(2);
    }
    /// A waypoint's body centre (the walker's centre stands 0.85 above the floor point).
    Vec3 At(const std::string& waypoint) {
        return Object("Waypoint" + waypoint).transform().position() + Vec3(0, 0.85f, 0);
    }
};

TEST_F(NavigatorFloorsTest, OnlyTheStairsJoinTheFloors) {
    game::Navigator nav(*engine_);
    EXPECT_FALSE(nav.Clear(At("ReceptionFront"), At("UpperCorridorA"), nullptr))
        << "the hall and the corridor above it";
    EXPECT_FALSE(nav.Clear(At("HallEast"), At("UpperLanding"), nullptr));
    EXPECT_TRUE(nav.Clear(At("StairFoot"), At("StairMiddle"), nullptr));
    EXPECT_TRUE(nav.Clear(At("StairMiddle"), At("StairTop"), nullptr));
    EXPECT_TRUE(nav.Clear(At("ReceptionFront"), At("Entrance"), nullptr)) << "one floor as before";
}

TEST_F(NavigatorFloorsTest, TheWayToRoom214GoesUpTheStairs) {
    game::Navigator nav(*engine_);
    const Rigidbody* self = &Get<Rigidbody>("MomCharacterController");
    const std::vector<Vec3> route = nav.Route(At("Entrance"), At("Room214Inside"), self);
    ASSERT_FALSE(route.empty());
    auto onStairs = [&](Vec3 p) {
        for (const char* w : {"StairFoot", "StairMiddle", "StairTop"})
            if (glm::distance(p, At(w)) < 0.01f) return true;
        return false;
    };
    std::vector<Vec3> walk{At("Entrance")};
    walk.insert(walk.end(), route.begin(), route.end());
    bool climbed = false;
    for (std::size_t i = 1; i < walk.size(); ++i) {
        if (std::abs(walk[i].y - walk[i - 1].y) < 0.4f) continue;
        climbed = true;
        EXPECT_TRUE(onStairs(walk[i - 1]) && onStairs(walk[i]))
            << "a climb off the stairs at " << i;
    }
    EXPECT_TRUE(climbed);
}

}  // namespace
