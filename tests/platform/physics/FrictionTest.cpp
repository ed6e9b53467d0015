// Contact materials: sliding distance under friction, and bounce only where restitution is set.

#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestWorld.h"

namespace engine::physics::test {
namespace {

struct SlideCase {
    float friction;  // both the floor's and the box's
    float expectedDistance;
};

class PhysicsSliding : public testing::TestWithParam<SlideCase> {};

TEST_P(PhysicsSliding, StopsWhereCoulombFrictionSays) {
    const SlideCase c = GetParam();
    TestWorld t;
    t.world.CreateCollider(
        {.shape = Shape::Box({10, 0.1f, 10}), .pose = {{0, -0.1f, 0}}, .friction = c.friction});
    BodyId box = t.world.CreateBody({.position = {0, 0.1f, 0}});
    t.world.CreateCollider(
        {.shape = Shape::Box({0.1f, 0.1f, 0.1f}), .body = box, .friction = c.friction});
    t.Run(0.2f);  // settle
    t.world.SetLinearVelocity(box, {3, 0, 0});
    t.Run(2.f);
    EXPECT_NEAR(t.Position(box).x, c.expectedDistance, 0.05f);
    EXPECT_NEAR(t.Position(box).y, 0.1f, 0.005f);
}

// Distance = v^2 / (2 mu g) with v = 3; without friction it slides on for the whole 2 s.
INSTANTIATE_TEST_SUITE_P(Coefficients, PhysicsSliding,
                         testing::Values(SlideCase{0.6f, 9.f / (2 * 0.6f * 9.81f)},
                                         SlideCase{0.3f, 9.f / (2 * 0.3f * 9.81f)},
                                         SlideCase{0.f, 6.f}));

TEST(PhysicsBounce, OnlyWithRestitution) {
    TestWorld t;
    t.AddFloor(0.f);
    BodyId dull = t.world.CreateBody({.position = {-1, 2, 0}});
    t.world.CreateCollider({.shape = Shape::Sphere(0.1f), .body = dull});
    BodyId ball = t.world.CreateBody({.position = {1, 2, 0}});
    t.world.CreateCollider({.shape = Shape::Sphere(0.1f), .body = ball, .restitution = 0.5f});
    float dullPeak = 0.f, ballPeak = 0.f;
    bool landed = false;
    t.Run(1.5f, [&] {
        if (t.world.GetLinearVelocity(ball).y > 0.f) landed = true;
        if (landed) {
            ballPeak = std::max(ballPeak, t.Position(ball).y);
            dullPeak = std::max(dullPeak, t.Position(dull).y);
        }
    });
    // Half the impact speed gives a quarter of the drop height: about 0.5 above its rest.
    EXPECT_NEAR(ballPeak - 0.1f, 0.25f * 1.9f, 0.08f);
    EXPECT_LT(dullPeak, 0.11f) << "no restitution, no bounce";
}

}  // namespace
}  // namespace engine::physics::test
