// World queries: nearest hit, range, triggers and disabled colliders skipped, an origin inside
// a collider ignored, the ignore-body filter, normals, moving and moved colliders, the
// player's ground check, and sphere overlaps.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"

namespace engine::physics::test {
namespace {

// A row of thin walls across +z at z = 2, 4 and 6, made far one first.
struct Corridor : TestWorld {
    ColliderId walls[3];
    Corridor() : TestWorld({.gravity = {0, 0, 0}}) {
        for (int i = 2; i >= 0; --i)
            walls[i] = world.CreateCollider({.shape = Shape::Box({1, 1, 0.05f}),
                                             .pose = {{0, 0, 2.f * (i + 1) + 0.05f}},
                                             .userData = 100u + i});
    }
};

TEST(PhysicsRaycast, NearestHitWinsWithPointNormalAndUserData) {
    Corridor t;
    auto hit = t.world.Raycast({0, 0, 0}, {0, 0, 3}, 100.f);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, t.walls[0]);
    EXPECT_FALSE(hit->body.IsSet());
    EXPECT_NEAR(hit->distance, 2.f, 1e-5f);
    EXPECT_NEAR(glm::length(hit->point - Vec3(0, 0, 2)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::length(hit->normal - Vec3(0, 0, -1)), 0.f, 1e-5f);
    EXPECT_EQ(hit->userData, 100u);

    auto back = t.world.Raycast({0, 0, 7}, {0, 0, -1}, 100.f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collider, t.walls[2]);
    EXPECT_NEAR(glm::length(back->normal - Vec3(0, 0, 1)), 0.f, 1e-5f);
}

TEST(PhysicsRaycast, StopsAtMaxDistanceAndAcceptsInfinity) {
    Corridor t;
    EXPECT_FALSE(t.world.Raycast({0, 0, 0}, kForward, 1.99f));
    EXPECT_TRUE(t.world.Raycast({0, 0, 0}, kForward, 2.01f));
    EXPECT_TRUE(t.world.Raycast({0, 0, 0}, kForward, INFINITY));
    EXPECT_FALSE(t.world.Raycast({0, 0, 0}, kForward, NAN));
    EXPECT_FALSE(t.world.Raycast({0, 0, 0}, Vec3(0.f), 10.f));
}

TEST(PhysicsRaycast, SkipsTriggersUnlessAskedAndAlwaysSkipsDisabled) {
    Corridor t;
    ColliderId sensor = t.world.CreateCollider(
        {.shape = Shape::Box({1, 1, 0.2f}), .pose = {{0, 0, 1}}, .isTrigger = true});
    EXPECT_EQ(t.world.Raycast({0, 0, 0}, kForward, 100.f)->collider, t.walls[0]);
    EXPECT_EQ(t.world.Raycast({0, 0, 0}, kForward, 100.f, {.hitTriggers = true})->collider, sensor);

    t.world.SetColliderEnabled(t.walls[0], false);
    EXPECT_EQ(t.world.Raycast({0, 0, 0}, kForward, 100.f)->collider, t.walls[1]);
    t.world.DestroyCollider(t.walls[1]);
    EXPECT_EQ(t.world.Raycast({0, 0, 0}, kForward, 100.f)->collider, t.walls[2]);
}

TEST(PhysicsRaycast, OriginInsideAColliderIgnoresIt) {
    // The player's eye sits inside its own capsule: the ray finds the wall in front.
    Corridor t;
    BodyId player = t.world.CreateBody({.type = BodyType::Kinematic});
    t.world.CreateCollider({.shape = Shape::Capsule(0.3f, 1.8f), .body = player});
    auto hit = t.world.Raycast({0, 0.6f, 0}, kForward, 100.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, t.walls[0]);
}

TEST(PhysicsRaycast, IgnoreBodyFilterSkipsThatBodyOnly) {
    Corridor t;
    BodyId crate = t.world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0, 1}});
    ColliderId crateBox =
        t.world.CreateCollider({.shape = Shape::Box({0.2f, 0.2f, 0.2f}), .body = crate});
    auto hit = t.world.Raycast({0, 0, 0}, kForward, 100.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crateBox);
    EXPECT_EQ(hit->body, crate);
    EXPECT_NEAR(hit->distance, 0.8f, 1e-5f);
    EXPECT_EQ(t.world.Raycast({0, 0, 0}, kForward, 100.f, {.ignoreBody = crate})->collider,
              t.walls[0]);
}

TEST(PhysicsRaycast, FindsCollidersWhereTheyHaveMoved) {
    Corridor t;
    BodyId crate = t.world.CreateBody({.position = {5, 0, 1}});
    t.world.CreateCollider({.shape = Shape::Box({0.2f, 0.2f, 0.2f}), .body = crate});
    t.world.SetPose(crate, {{0, 0, 1.5f}});
    EXPECT_NEAR(t.world.Raycast({0, 0, 0}, kForward, 100.f)->distance, 1.3f, 1e-5f);
    // The far wall slides into the corridor (a door): the static tree follows it.
    t.world.SetColliderPose(t.walls[2], {{0, 0, 0.55f}});
    auto hit = t.world.Raycast({0, 0, 0}, kForward, 100.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, t.walls[2]);
    EXPECT_NEAR(hit->distance, 0.5f, 1e-5f);
    EXPECT_FALSE(t.world.Raycast({0, 0, 5}, kForward, 100.f)) << "nothing left where it was";
}

TEST(PhysicsSphereCast, GroundCheckOfThePlayer) {
    // The controller casts a sphere of the capsule's radius down from the body's centre over
    // half the height minus the radius plus 0.01, ignoring its own body.
    TestWorld t;
    t.AddFloor(0.f);
    ColliderId ramp = t.AddBox({3, 0, 0}, {1, 0.5f, 1}, EulerDegrees({0, 0, 20}));
    BodyId player = t.world.CreateBody({.position = {0, 0.9f, 0}});
    t.world.CreateCollider({.shape = Shape::Capsule(0.3f, 1.8f), .body = player});
    auto ground = [&](Vec3 at) {
        t.world.SetPose(player, {at});
        return t.world.SphereCast(at, 0.3f, -kUp, 0.9f - 0.3f + 0.01f, {.ignoreBody = player});
    };
    auto standing = ground({0, 0.9f, 0});
    ASSERT_TRUE(standing);
    EXPECT_NEAR(glm::length(standing->normal - kUp), 0.f, 1e-5f);
    EXPECT_NEAR(standing->point.y, 0.f, 1e-5f);
    EXPECT_FALSE(ground({0, 0.95f, 0})) << "5 cm above the floor is airborne";
    EXPECT_TRUE(ground({0, 0.905f, 0}));
    // On the 20 degree slope the normal tilts with it.
    auto slope = ground({3, 1.1f, 0});
    ASSERT_TRUE(slope);
    EXPECT_EQ(slope->collider, ramp);
    EXPECT_NEAR(AngleDegrees(slope->normal, kUp), 20.f, 0.01f);
}

TEST(PhysicsSphereCast, GroundCheckBesideACabinetFindsTheFloorNotTheCabinetsSide) {
    // Standing against a cabinet, the sphere swept down slides along its side: the floor is the
    // ground, not the side (whose sideways normal would read as a 90 degree slope and stop all
    // walking).
    for (float gap : {0.f, 1e-4f, 0.002f}) {
        TestWorld w;
        w.AddFloor(0.f);
        w.AddBox({0.3f + 0.5f + gap, 0.45f, 0},
                 {0.5f, 0.45f, 0.5f});  // cabinet face at x = 0.3 + gap
        auto hit = w.world.SphereCast({0, 0.9f, 0}, 0.3f, -kUp, 0.61f);
        ASSERT_TRUE(hit) << gap;
        EXPECT_NEAR(hit->normal.y, 1.f, 1e-4f) << "gap " << gap;
    }
}

TEST(PhysicsSphereCast, GroundCheckPressedAgainstALowBlockGrazesItsEdgeAndFindsTheFloor) {
    // The body rests a hair inside a table's leg block (the contacts leave that much): swept
    // down, the sphere grazes the block's top edge at less than a degree; that is no ground
    // to stand on (its slope would stop all walking), the floor is.
    for (float press : {0.f, 1e-5f, 5e-5f}) {
        TestWorld w;
        w.AddFloor(0.f);
        w.AddBox({0.3f - press + 0.4f, 0.33f, 0}, {0.4f, 0.33f, 0.4f});  // top edge at y 0.66
        auto hit = w.world.SphereCast({0, 0.9f, 0}, 0.3f, -kUp, 0.61f);
        ASSERT_TRUE(hit) << press;
        EXPECT_NEAR(hit->normal.y, 1.f, 1e-4f) << "pressed in by " << press;
    }
}

TEST(PhysicsSphereCast, SkipsWhatItOverlapsAtTheStart) {
    Corridor t;
    // Starting 0.1 in front of the first wall with radius 0.2: that wall is skipped.
    auto hit = t.world.SphereCast({0, 0, 1.9f}, 0.2f, kForward, 100.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, t.walls[1]);
    EXPECT_NEAR(hit->distance, 4.f - 1.9f - 0.2f, 1e-5f);
    EXPECT_NEAR(glm::length(hit->point - Vec3(0, 0, 4)), 0.f, 1e-5f);
}

TEST(PhysicsSphereCast, HitsACornerOfTheWallSideways) {
    Corridor t;
    // Passing the wall's right edge 0.1 beyond it, a sphere of radius 0.2 clips the edge.
    auto hit = t.world.SphereCast({1.1f, 0, 0}, 0.2f, kForward, 100.f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, t.walls[0]);
    EXPECT_GT(hit->normal.x, 0.f);
    EXPECT_LT(hit->normal.z, 0.f);
    EXPECT_FALSE(t.world.SphereCast({1.21f, 0, 0}, 0.2f, kForward, 100.f));
}

TEST(PhysicsOverlapSphere, ListsTouchingCollidersInSlotOrder) {
    Corridor t;
    t.world.CreateCollider(
        {.shape = Shape::Box({1, 1, 1}), .pose = {{0, 0, 3}}, .isTrigger = true});
    BodyId ball = t.world.CreateBody({.position = {0, 0, 3}});
    ColliderId ballShape = t.world.CreateCollider({.shape = Shape::Sphere(0.1f), .body = ball});
    std::vector<ColliderId> found;
    t.world.OverlapSphere({0, 0, 3}, 1.1f, found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], t.walls[1]);  // slots: wall 2 made first, then wall 1, wall 0
    EXPECT_EQ(found[1], t.walls[0]);
    EXPECT_EQ(found[2], ballShape);
    t.world.OverlapSphere({0, 0, 3}, 0.5f, found, {.ignoreBody = ball});
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace engine::physics::test
