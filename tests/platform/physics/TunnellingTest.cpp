// Nothing passes through walls and floors at the game's speeds: the player walking into a wall,
// objects dropped from a height, a small fast sphere against a thin wall, a dragged object
// sent into a wall; and the player climbs a 30 degree ramp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsTestWorld.h"

namespace engine::physics::test {
namespace {

const Shape kPlayer = Shape::Capsule(0.3f, 1.8f);

// Drives a body the way the player controller does: an impulse of the wanted velocity while it
// is slower than the target speed, drag 5 while walking.
void Walk(World& world, BodyId body, Vec3 direction, float speed) {
    Vec3 v = world.GetLinearVelocity(body);
    if (glm::dot(v, v) < speed * speed)
        world.AddImpulse(body, glm::normalize(direction) * speed * world.GetMass(body));
}

struct WalkCase {
    float speed;
    float angleDegrees;  // between the walking direction and the wall's normal
};

class PhysicsWalkIntoWall : public testing::TestWithParam<WalkCase> {};

TEST_P(PhysicsWalkIntoWall, NeverPassesThrough) {
    // A 4 x 4 room with walls 0.2 thick; the player walks at the front wall, slides along it
    // into the corner and keeps pushing for the rest of the 10 seconds.
    const WalkCase c = GetParam();
    TestWorld t;
    t.AddFloor(0.f);
    const float inner = 2.f;
    t.AddBox({0, 1.5f, inner + 0.1f}, {2.2f, 1.5f, 0.1f});
    t.AddBox({0, 1.5f, -inner - 0.1f}, {2.2f, 1.5f, 0.1f});
    t.AddBox({inner + 0.1f, 1.5f, 0}, {0.1f, 1.5f, 2.2f});
    t.AddBox({-inner - 0.1f, 1.5f, 0}, {0.1f, 1.5f, 2.2f});
    SimpleBody player = t.AddBody(kPlayer, {0, 0.9f, 0}, {.mass = 60.f, .linearDrag = 5.f});
    float a = glm::radians(c.angleDegrees);
    Vec3 dir{std::sin(a), 0, std::cos(a)};
    float farthest = 0.f, lowest = INFINITY;
    t.Run(10.f, [&] {
        Walk(t.world, player.body, dir, c.speed);
        Vec3 p = t.Position(player.body);
        farthest = std::max({farthest, std::abs(p.x), std::abs(p.z)});
        lowest = std::min(lowest, p.y);
    });
    EXPECT_LT(farthest, inner - 0.3f + 0.01f) << "the capsule entered a wall";
    EXPECT_GT(lowest, 0.89f) << "pushed into the floor";
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndAngles, PhysicsWalkIntoWall,
                         testing::Values(WalkCase{2, 0}, WalkCase{8, 0}, WalkCase{8, 30},
                                         WalkCase{8, 60}, WalkCase{8, 85}, WalkCase{16, 0},
                                         WalkCase{30, 20}));

struct DropCase {
    const char* name;
    Shape shape;
    float height;
};

class PhysicsDropOntoFloor : public testing::TestWithParam<DropCase> {};

TEST_P(PhysicsDropOntoFloor, NeverPassesThrough) {
    const DropCase& c = GetParam();
    TestWorld t;
    ColliderId floor = t.AddFloor(0.f, 0.05f);  // a thin floor: 5 cm
    BodyId body =
        t.world.CreateBody({.position = {0, c.height, 0}, .rotation = EulerDegrees({0, 0, 30})});
    ColliderId shape = t.world.CreateCollider({.shape = c.shape, .body = body});
    float lowest = INFINITY;
    t.Run(6.f, [&] { lowest = std::min(lowest, t.Position(body).y); });
    EXPECT_GT(lowest, 0.f) << "the centre went below the floor's top";
    EXPECT_NEAR(t.Gap(floor, shape), 0.f, 0.01f) << "rests on the floor";
}

INSTANTIATE_TEST_SUITE_P(
    ShapesAndHeights, PhysicsDropOntoFloor,
    testing::Values(DropCase{"small_sphere_2m", Shape::Sphere(0.05f), 2},
                    DropCase{"small_sphere_30m", Shape::Sphere(0.05f), 30},
                    DropCase{"small_box_10m", Shape::Box({0.04f, 0.03f, 0.05f}), 10},
                    DropCase{"capsule_30m", Shape::Capsule(0.05f, 0.3f), 30},
                    DropCase{"big_box_100m", Shape::Box({0.5f, 0.5f, 0.5f}), 100}),
    [](const auto& info) { return std::string(info.param.name); });

class PhysicsFastSphere : public testing::TestWithParam<float> {};

// A 60 units/s sphere of radius 0.05 against a wall 0.1 thick, at an angle (degrees).
TEST_P(PhysicsFastSphere, StopsAtAThinWall) {
    float a = glm::radians(GetParam());
    TestWorld t({.gravity = {0, 0, 0}});
    t.AddBox({0, 0, 3.05f}, {100, 10, 0.05f});  // front face at z = 3
    SimpleBody ball = t.AddBody(Shape::Sphere(0.05f), {0, 0, 0});
    t.world.SetLinearVelocity(ball.body, Vec3{std::sin(a), 0, std::cos(a)} * 60.f);
    float deepest = -INFINITY;
    t.Run(1.f, [&] { deepest = std::max(deepest, t.Position(ball.body).z); });
    EXPECT_LT(deepest, 3.f - 0.05f + 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Angles, PhysicsFastSphere, testing::Values(0.f, 30.f, 60.f, 80.f));

TEST(PhysicsDraggedObject, SentIntoAWallEveryStepStaysOutside) {
    // Dragging sets the velocity every step towards the finger, with gravity off and drag 20.
    TestWorld t;
    t.AddFloor(0.f);
    t.AddBox({0, 1, 3.05f}, {10, 2, 0.05f});
    SimpleBody potato = t.AddBody(Shape::Sphere(0.04f), {0, 1, 0},
                                  {.mass = 0.2f, .linearDrag = 20.f, .useGravity = false});
    Vec3 finger{0.3f, 1.2f, 40.f};  // far behind the wall
    float deepest = -INFINITY;
    t.Run(3.f, [&] {
        Vec3 p = t.Position(potato.body);
        Vec3 v = (finger - p) / (kDt * 10.f);
        if (glm::length(v) > 60.f) v = glm::normalize(v) * 60.f;
        t.world.SetLinearVelocity(potato.body, v);
        deepest = std::max(deepest, p.z);
    });
    EXPECT_LT(deepest, 3.f - 0.04f + 0.005f);
}

TEST(PhysicsRamp, PlayerClimbsThirtyDegrees) {
    TestWorld t;
    t.AddFloor(0.f);
    // A ramp rising towards +z: a 20 long slab turned 30 degrees about x, its foot at z = 1.
    const float angle = 30.f;
    Quat tilt = EulerDegrees({-angle, 0, 0});
    Vec3 up = tilt * kUp, along = tilt * kForward;
    Vec3 foot{0, 0, 1};
    t.AddBox(foot + along * 10.f - up * 0.1f, {2, 0.1f, 10}, tilt);
    SimpleBody player = t.AddBody(kPlayer, {0, 0.9f, 0}, {.mass = 60.f, .linearDrag = 5.f});
    t.world.CreateCollider({.shape = kPlayer, .body = player.body, .friction = 0.f});
    t.world.DestroyCollider(player.collider);
    float startHeight = t.Position(player.body).y;
    t.Run(3.f, [&] {
        // Forward along the ground: flat ground until the ramp, then along its slope.
        auto ground = t.world.SphereCast(t.Position(player.body), 0.3f, -kUp, 0.61f,
                                         {.ignoreBody = player.body});
        Vec3 n = ground ? ground->normal : kUp;
        Vec3 move = kForward - n * glm::dot(kForward, n);
        Walk(t.world, player.body, move, 4.f);
    });
    Vec3 p = t.Position(player.body);
    EXPECT_GT(p.y - startHeight, 2.f) << "climbed";
    // Standing on the slope: the capsule's bottom sphere touches the ramp's surface.
    float toSurface = glm::dot(p - foot, up) - (0.9f - 0.3f) * glm::dot(kUp, up) - 0.3f;
    EXPECT_NEAR(toSurface, 0.f, 0.05f);
}

}  // namespace
}  // namespace engine::physics::test
