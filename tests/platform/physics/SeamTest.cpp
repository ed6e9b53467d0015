// Flush seams between boxes (floor tiles, wall segments) neither throw a sliding body up nor
// stop it; a real ledge still lets it drop.

#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestWorld.h"

namespace engine::physics::test {
namespace {

struct SeamCase {
    const char* name;
    Shape shape;
    float speed;
};

class PhysicsSeams : public testing::TestWithParam<SeamCase> {};

TEST_P(PhysicsSeams, SlidesOverFloorTilesWithoutHopOrStop) {
    const SeamCase& c = GetParam();
    TestWorld t;
    for (int i = 0; i < 10; ++i)
        t.AddBox({float(i), -0.1f, 0}, {0.5f, 0.1f, 2});  // 1 x 4 tiles
    float rest = BottomOf(c.shape, Vec3(0.f)) * -1.f;     // centre height when standing on y = 0
    SimpleBody b = t.AddBody(c.shape, {0, rest, 0});
    t.world.CreateCollider({.shape = c.shape, .body = b.body, .friction = 0.f});
    t.world.DestroyCollider(b.collider);
    float highest = -INFINITY, lowest = INFINITY;
    t.Run(0.5f);
    t.Run(7.f / c.speed, [&] {
        Vec3 v = t.world.GetLinearVelocity(b.body);
        t.world.SetLinearVelocity(b.body, {c.speed, v.y, 0});
        highest = std::max(highest, t.Position(b.body).y);
        lowest = std::min(lowest, t.Position(b.body).y);
    });
    EXPECT_LT(highest - rest, 0.002f) << "thrown up at a seam";
    EXPECT_GT(lowest - rest, -0.01f);
    EXPECT_GT(t.Position(b.body).x, 6.5f) << "stopped at a seam";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsSeams,
                         testing::Values(SeamCase{"capsule_walking", Shape::Capsule(0.3f, 1.8f),
                                                  8.f},
                                         SeamCase{"capsule_slow", Shape::Capsule(0.3f, 1.8f), 1.f},
                                         SeamCase{"sphere", Shape::Sphere(0.05f), 4.f},
                                         SeamCase{"box", Shape::Box({0.1f, 0.1f, 0.1f}), 4.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsSeams, AWallOfSegmentsActsLikeOneWall) {
    // Pressed against the wall while sliding along it, with friction: the same path either way.
    auto slide = [](bool segments) {
        TestWorld t({.gravity = {0, 0, 0}});
        if (segments) {
            for (int i = 0; i < 6; ++i)
                t.AddBox({float(i), 0, 1.05f}, {0.5f, 1.5f, 0.05f});
        } else {
            t.AddBox({2.5f, 0, 1.05f}, {3.f, 1.5f, 0.05f});
        }
        SimpleBody b = t.AddBody(Shape::Capsule(0.3f, 1.8f), {0, 0, 0.7f});
        float farthest = 0.f;
        t.Run(1.f, [&] {
            t.world.SetLinearVelocity(b.body, {4, 0, 1});
            farthest = std::max(farthest, t.Position(b.body).z);
        });
        EXPECT_LT(farthest, 0.7f + 0.005f);
        return t.Position(b.body).x;
    };
    float whole = slide(false);
    EXPECT_GT(whole, 2.f);
    EXPECT_NEAR(slide(true), whole, 0.01f) << "caught on a segment's edge";
}

TEST(PhysicsSeams, ALedgeIsNotASeam) {
    // The same sliding sphere drops off the end of the last tile.
    TestWorld t;
    t.AddBox({0, -0.1f, 0}, {0.5f, 0.1f, 1});
    t.AddBox({1, -0.1f, 0}, {0.5f, 0.1f, 1});
    SimpleBody ball = t.AddBody(Shape::Sphere(0.05f), {0, 0.05f, 0});
    t.Run(3.f, [&] {
        Vec3 v = t.world.GetLinearVelocity(ball.body);
        t.world.SetLinearVelocity(ball.body, {1, v.y, 0});
    });
    EXPECT_LT(t.Position(ball.body).y, -1.f);
}

}  // namespace
}  // namespace engine::physics::test
