// The same calls give bit-identical results: the house scene run twice, with dragging, a
// turning door, switched gravity and a collider made and destroyed on the way.

#include <gtest/gtest.h>

#include <cstring>

#include "HouseScene.h"

namespace engine::physics::test {
namespace {

// Boils a whole simulated run down to one 64-bit hash and compares two runs of it. RunHouse builds
// a fresh world, makes the same calls at the same step numbers, and feeds trigger events and the
// final state of the bodies through Mix, byte by byte and in order. There is no tolerance: one
// differing bit, or two events swapped, changes the result. Equal hashes only say that the runs
// agree, so a second test checks that the same scene behaves sensibly.
uint64_t Mix(uint64_t h, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;  // FNV-1a
    return h;
}

uint64_t RunHouse() {
    World world;
    HouseScene house;
    house.Build(world);
    ColliderId door =
        world.CreateCollider({.shape = Shape::Box({0.5f, 1.5f, 0.05f}), .pose = {{2.5f, 1.5f, 0}}});
    uint64_t h = 14695981039346656037ull;
    ColliderId extra;
    for (int i = 0; i < 400; ++i) {
        house.Drive(world);
        // Hits steps 10, 60, 110 and so on up to 360, eight kicks in all, which keep waking and
        // moving things.
        if (i % 50 == 10) world.SetLinearVelocity(house.items[3], {0.f, 2.f, 1.f});
        if (i == 120) world.SetUseGravity(house.items[5], false);
        if (i == 200) world.SetUseGravity(house.items[5], true);
        if (i == 150)
            extra = world.CreateCollider({.shape = Shape::Sphere(0.3f), .pose = {{-1, 0.3f, 0}}});
        if (i == 250) world.DestroyCollider(extra);
        world.SetColliderPose(door, {{2.5f, 1.5f, 0}, AngleAxis(0.5f * i, kUp)});
        world.Step(0.02f);
        // Events are hashed after each step, so a difference midway shows even if the bodies end
        // up in the same places.
        for (const TriggerEvent& e : world.TriggerEvents())
            h = Mix(h, &e, sizeof e);
    }
    // A copy, so that adding the player leaves the scene's own list as it was.
    std::vector<BodyId> bodies = house.items;
    bodies.push_back(house.player);
    for (BodyId b : bodies) {
        Pose p = world.GetPose(b);
        Vec3 v = world.GetLinearVelocity(b);
        h = Mix(h, &p.position, sizeof p.position);
        h = Mix(h, &v, sizeof v);
        bool sleeping = world.IsSleeping(b);
        h = Mix(h, &sleeping, sizeof sleeping);
    }
    return h;
}

TEST(PhysicsDeterminism, SameCallsGiveTheSamePoses) {
    uint64_t first = RunHouse();
    EXPECT_EQ(RunHouse(), first);
}

TEST(PhysicsHouseSceneCheck, PlayerWalksAndNothingFallsThroughTheFloor) {
    World world;
    HouseScene house;
    house.Build(world);
    EXPECT_EQ(house.staticBoxes, 301);  // 300 for the rooms and the basket's bottom
    Vec3 start = world.GetPose(house.player).position;
    for (int i = 0; i < 500; ++i) {
        house.Drive(world);
        world.Step(0.02f);
    }
    Vec3 end = world.GetPose(house.player).position;
    EXPECT_GT(glm::length(end - start), 1.f) << "the player got somewhere";
    EXPECT_GT(end.y, 0.85f);
    // The floor is at height 0, so an item whose centre is below it has fallen through.
    for (BodyId item : house.items)
        EXPECT_GT(world.GetPose(item).position.y, 0.f);
}

}  // namespace
}  // namespace engine::physics::test
