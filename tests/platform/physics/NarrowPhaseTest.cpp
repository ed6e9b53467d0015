// Separation of every pair of shape kinds, including rotated boxes and cores that reach into
// a box, and that swapping the pair flips the normal and keeps the distance.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/NarrowPhase.h"

namespace engine::physics {
namespace {

// Checks ComputeSeparation against a table of hand-worked shape pairs. Each entry places two
// shapes and states the expected normal and signed gap; GoogleTest makes a separate test instance
// of each, and the shared test body reads its entry through GetParam. That body measures the pair
// in one order against the table, then in the other order against the first result. Entry names
// become part of the instance names, so they must stay distinct once spaces and punctuation have
// turned into underscores.
struct PairCase {
    const char* name;
    Shape a;
    Pose poseA;
    Shape b;
    Pose poseB;
    Vec3 normal;  // from a to b
    // Gap between the surfaces, negative by the depth of overlap: spheres of radius 0.5 with
    // centres 0.8 apart give 0.8 - 1 = -0.2.
    float distance;
};

// A box of half extent 1 turned 45 degrees reaches this far along the axis. It must be defined
// ahead of kPairs, whose initializers read it.
const float kRoot2 = std::sqrt(2.f);

const PairCase kPairs[] = {
    {"sphere-sphere apart",
     Shape::Sphere(0.5f),
     {},
     Shape::Sphere(0.5f),
     {{2, 0, 0}},
     {1, 0, 0},
     1.f},
    {"sphere-sphere overlapping",
     Shape::Sphere(0.5f),
     {},
     Shape::Sphere(0.5f),
     {{0, 0.8f, 0}},
     {0, 1, 0},
     -0.2f},
    {"capsule side against sphere",
     Shape::Capsule(0.5f, 2.f),
     {},
     Shape::Sphere(0.5f),
     {{1.5f, 0.2f, 0}},
     {1, 0, 0},
     0.5f},
    {"capsule cap against sphere",
     Shape::Capsule(0.5f, 2.f),
     {},
     Shape::Sphere(0.5f),
     {{0, 2.2f, 0}},
     {0, 1, 0},
     0.7f},
    {"crossed capsules",
     Shape::Capsule(0.5f, 2.f),
     {},
     Shape::Capsule(0.5f, 2.f),
     {{0, 0, 1.5f}, EulerDegrees({0, 0, 90})},
     {0, 0, 1},
     0.5f},
    {"box face under sphere",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Sphere(0.5f),
     {{0, 2, 0}},
     {0, 1, 0},
     0.5f},
    {"box edge next to sphere",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Sphere(0.5f),
     {{2, 2, 0}},
     {1 / kRoot2, 1 / kRoot2, 0},
     kRoot2 - 0.5f},
    {"sphere centre inside box",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Sphere(0.5f),
     {{0, 0.9f, 0}},
     {0, 1, 0},
     -0.6f},
    {"capsule standing above box",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Capsule(0.3f, 2.f),
     {{0, 2.05f, 0}},
     {0, 1, 0},
     0.05f},
    {"capsule lying on box",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Capsule(0.3f, 2.f),
     {{0.5f, 1.25f, 0}, EulerDegrees({0, 0, 90})},
     {0, 1, 0},
     -0.05f},
    {"capsule core reaching into box",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Capsule(0.3f, 2.f),
     {{0, 1.5f, 0}},
     {0, 1, 0},
     -0.5f},
    {"capsule beside rotated box",
     Shape::Box({1, 1, 1}),
     {{}, EulerDegrees({0, 45, 0})},
     Shape::Capsule(0.3f, 2.f),
     {{kRoot2 + 0.5f, 0, 0}},
     {1, 0, 0},
     0.2f},
    {"box stacked on box",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Box({0.5f, 0.5f, 0.5f}),
     {{0.3f, 1.4f, 0}},
     {0, 1, 0},
     -0.1f},
    {"box beside box turned 45 degrees",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Box({0.5f, 0.5f, 0.5f}),
     {{2.2f, 0, 0}, EulerDegrees({0, 45, 0})},
     {1, 0, 0},
     2.2f - 1.f - 0.5f * kRoot2},
    {"box edge down onto box",
     Shape::Box({1, 1, 1}),
     {},
     Shape::Box({0.5f, 0.5f, 0.5f}),
     {{0, 1.f + 0.5f * kRoot2 + 0.1f, 0}, EulerDegrees({0, 0, 45})},
     {0, 1, 0},
     0.1f},
    {"rotated boxes crossing edge to edge",
     Shape::Box({1, 0.2f, 0.2f}),
     {{}, EulerDegrees({0, 0, 0})},
     Shape::Box({0.2f, 0.2f, 1.f}),
     {{0, 0.35f, 0}, EulerDegrees({0, 30, 0})},
     {0, 1, 0},
     -0.05f},
};

class PhysicsNarrowPhasePairs : public testing::TestWithParam<PairCase> {};

TEST_P(PhysicsNarrowPhasePairs, NormalAndDistance) {
    const PairCase& c = GetParam();
    PlacedShape a = Place(c.a, c.poseA), b = Place(c.b, c.poseB);
    Separation s = ComputeSeparation(a, b);
    EXPECT_NEAR(s.distance, c.distance, 1e-4f);
    // The length of the difference grows with a wrong direction and with a normal that isn't unit
    // length, so one check covers both.
    EXPECT_NEAR(glm::length(s.normal - c.normal), 0.f, 1e-4f)
        << s.normal.x << ", " << s.normal.y << ", " << s.normal.z;

    Separation back = ComputeSeparation(b, a);
    EXPECT_NEAR(back.distance, s.distance, 1e-4f);
    // Opposite normals cancel, so the sum is near zero only if the swap turned the direction
    // round.
    EXPECT_NEAR(glm::length(back.normal + s.normal), 0.f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsNarrowPhasePairs, testing::ValuesIn(kPairs),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here:
                             // "sphere-sphere apart" becomes "sphere_sphere_apart". The cast keeps
                             // isalnum defined where char is signed.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace engine::physics
