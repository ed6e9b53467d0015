// Bodies come to rest on a floor without sinking or jitter, and a few small objects settle in
// a basket on top of each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsTestWorld.h"
#include "platform/physics/Tuning.h"

namespace engine::physics::test {
namespace {

// Drops bodies onto static boxes, lets the simulation run for a fixed time and then checks where
// they ended up. A table of shapes drives a parameterized test that first lets a single body
// settle and then watches its height and speed over a second run. Two further tests cover contacts
// between bodies, a column of four boxes and a heap of mixed items in a walled basket. Each test
// owns its world, so nothing carries over between them, and the settling run must come before the
// measurements.
struct RestCase {
    const char* name;
    Shape shape;
    Quat rotation;
    float friction;
};

// The 37 degree turn about y keeps the box flat but takes its edges out of line with the floor's.
// The 90 degree turn about x lays the capsule's axis along z, so it rests on its side and not on a
// cap.
const RestCase kRestCases[] = {
    {"box", Shape::Box({0.2f, 0.1f, 0.3f}), Quat(1, 0, 0, 0), 0.6f},
    {"turned box", Shape::Box({0.2f, 0.1f, 0.3f}), EulerDegrees({0, 37, 0}), 0.6f},
    {"sphere", Shape::Sphere(0.15f), Quat(1, 0, 0, 0), 0.6f},
    {"capsule", Shape::Capsule(0.3f, 1.8f), Quat(1, 0, 0, 0), 0.f},
    {"capsule lying down", Shape::Capsule(0.1f, 0.6f), EulerDegrees({90, 0, 0}), 0.6f},
};

class PhysicsRestOnFloor : public testing::TestWithParam<RestCase> {};

TEST_P(PhysicsRestOnFloor, NeitherSinksNorJitters) {
    const RestCase& c = GetParam();
    TestWorld t({.allowSleep = false});  // keep it awake so any jitter shows
    ColliderId floor = t.AddFloor(0.f);
    BodyId body = t.world.CreateBody({.position = {0.f, 3.f, 0.f}, .rotation = c.rotation});
    // Created directly and not through AddBody, which has no parameter for the collider's
    // friction.
    ColliderId shape =
        t.world.CreateCollider({.shape = c.shape, .body = body, .friction = c.friction});
    // 2 / 0.02 gives 100 steps.
    t.Run(2.f);  // fall and settle

    float first = t.Gap(floor, shape);
    EXPECT_NEAR(first, 0.f, kLinearSlop) << "rests on the floor";
    // Both extremes start from the settled height, so their difference measures only movement
    // during the second run.
    float lowest = t.Position(body).y, highest = lowest, fastest = 0.f;
    // The callback runs before each step, so it samples the state left by the previous one; the
    // gap check below sees the state after the last step.
    t.Run(2.f, [&] {
        float y = t.Position(body).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        fastest = std::max(fastest, glm::length(t.world.GetLinearVelocity(body)));
    });
    EXPECT_LT(highest - lowest, 1e-3f) << "no bouncing";
    EXPECT_LT(fastest, 0.01f) << "no jitter";
    // Compared with the gap after settling, not with zero, so a constant offset within the slop
    // passes but slow creep doesn't.
    EXPECT_NEAR(t.Gap(floor, shape), first, 1e-4f) << "no sinking";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsRestOnFloor, testing::ValuesIn(kRestCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(PhysicsStacking, BoxesStayStacked) {
    TestWorld t;
    t.AddFloor(0.f);
    std::vector<BodyId> boxes;
    // Boxes are 0.2 tall but start 0.21 apart, leaving 0.01 of air between neighbours, and each is
    // shifted 0.02 in x. Box 3 starts at y = 0.73 and should settle near 0.7, still at x = 0.06.
    for (int i = 0; i < 4; ++i)
        boxes.push_back(
            t.AddBody(Shape::Box({0.2f, 0.1f, 0.2f}), {0.02f * i, 0.1f + 0.21f * i, 0.f}).body);
    t.Run(4.f);
    for (int i = 0; i < 4; ++i) {
        Vec3 p = t.Position(boxes[i]);
        EXPECT_NEAR(p.y, 0.1f + 0.2f * i, 0.02f) << "box " << i;
        EXPECT_NEAR(p.x, 0.02f * i, 0.01f) << "box " << i << " slid off";
        EXPECT_TRUE(t.world.IsSleeping(boxes[i])) << "box " << i << " settles";
    }
}

TEST(PhysicsStacking, SmallObjectsSettleInABasket) {
    TestWorld t;
    t.AddFloor(0.f);
    // A 0.6 x 0.6 basket: a bottom and four low walls, top of the bottom at y = 0.82.
    t.AddBox({0, 0.8f, 0}, {0.3f, 0.02f, 0.3f});
    // The inner faces of the walls lie at 0.3 from the centre in x and z, and the walls reach from
    // y = 0.8 to 1.1.
    t.AddBox({-0.31f, 0.95f, 0}, {0.01f, 0.15f, 0.3f});
    t.AddBox({0.31f, 0.95f, 0}, {0.01f, 0.15f, 0.3f});
    t.AddBox({0, 0.95f, -0.31f}, {0.3f, 0.15f, 0.01f});
    t.AddBox({0, 0.95f, 0.31f}, {0.3f, 0.15f, 0.01f});
    std::vector<SimpleBody> items;
    for (int i = 0; i < 8; ++i) {
        // Four columns in x, with even items at z = -0.1 and odd ones at 0.1. Items 0 and 4 share
        // a column but start 0.6 apart in height, so nothing overlaps at the start.
        Vec3 p{-0.15f + 0.1f * (i % 4), 1.3f + 0.15f * i, -0.1f + 0.2f * (i % 2)};
        Shape s = i % 2 ? Shape::Sphere(0.06f) : Shape::Box({0.06f, 0.05f, 0.07f});
        items.push_back(t.AddBody(s, p, {.mass = 0.2f}));
    }
    t.Run(6.f);
    for (size_t i = 0; i < items.size(); ++i) {
        Vec3 p = t.Position(items[i].body);
        EXPECT_LT(std::abs(p.x), 0.3f) << i;
        EXPECT_LT(std::abs(p.z), 0.3f) << i;
        EXPECT_GT(p.y, 0.82f) << i << " sank through the basket";
        EXPECT_LT(glm::length(t.world.GetLinearVelocity(items[i].body)), 0.05f) << i;
        for (size_t j = i + 1; j < items.size(); ++j) {
            Vec3 q = t.Position(items[j].body);
            // The closest that two centres can get without overlap is 0.1, for two boxes lying
            // flat on each other (0.05 + 0.05); 0.09 leaves 0.01 for contact softness.
            EXPECT_GT(glm::length(p - q), 0.09f) << i << " and " << j << " overlap";
        }
    }
}

}  // namespace
}  // namespace engine::physics::test
