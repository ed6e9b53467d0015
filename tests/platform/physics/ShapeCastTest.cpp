// Ray and sphere casts against single shapes: faces, rotated boxes, the rounded edges and
// corners a sphere meets on a box, caps of capsules, misses, range and starting overlap.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ShapeCast.h"

namespace engine::physics {
namespace {

// Checks CastSphere, which moves a sphere along a line towards one placed shape and reports the
// first touch; radius 0 makes it a ray. Each table entry gives the shape, the cast and the
// expected outcome, and the shared test body runs it as its own instance. Expected misses end
// after the hit flag is compared. Hits go on to distance and normal, and then to a check of the
// touching point against SignedDistance, which needs no expected value from the table.
struct CastCase {
    const char* name;
    Shape shape;
    Pose pose;
    Vec3 origin;
    Vec3 direction;
    float radius;
    // Limits the travel of the centre: the cube's face is 4 away from z = -5, so a ray limited to
    // 3.9 misses.
    float maxDistance;
    // When false, the distance and normal below are placeholders that the test doesn't read.
    bool hits;
    // Travel of the sphere's centre, not the distance to the touching point: radius 0.5 from z =
    // -5 meets the face at -1 after 3.5.
    float distance;
    Vec3 normal;
};

const Shape kCube = Shape::Box({1, 1, 1});
// The full height is 3 with caps, so the top is at y = 1.5 and a ray from y = 5 travels 3.5.
const Shape kPillar = Shape::Capsule(0.5f, 3.f);
const float kRoot2 = std::sqrt(2.f);
// A sphere of radius 0.5 coming down 0.3 beyond two faces of the cube meets its corner.
const float kCornerLift = std::sqrt(0.25f - 0.18f);

const CastCase kCasts[] = {
    {"ray onto box face", kCube, {}, {0, 0, -5}, {0, 0, 1}, 0, 100, true, 4, {0, 0, -1}},
    {"ray onto face of turned box",
     kCube,
     {{}, EulerDegrees({0, 45, 0})},
     {0.2f, 0, -5},
     {0, 0, 1},
     0,
     100,
     true,
     5 - kRoot2 + 0.2f,
     {1 / kRoot2, 0, -1 / kRoot2}},
    {"ray onto sphere",
     Shape::Sphere(1),
     {{0, 0, 2}},
     {0, 0, -5},
     {0, 0, 1},
     0,
     100,
     true,
     6,
     {0, 0, -1}},
    {"ray onto capsule side", kPillar, {}, {0, 0, -5}, {0, 0, 1}, 0, 100, true, 4.5f, {0, 0, -1}},
    {"ray onto capsule cap", kPillar, {}, {0, 5, 0}, {0, -1, 0}, 0, 100, true, 3.5f, {0, 1, 0}},
    {"ray beside box", kCube, {}, {1.01f, 0, -5}, {0, 0, 1}, 0, 100, false, 0, {}},
    {"ray too short", kCube, {}, {0, 0, -5}, {0, 0, 1}, 0, 3.9f, false, 0, {}},
    {"ray from inside box", kCube, {}, {0, 0, 0.5f}, {0, 0, 1}, 0, 100, false, 0, {}},
    {"ray from inside capsule", kPillar, {}, {0, 1, 0}, {0, 0, 1}, 0, 100, false, 0, {}},
    {"sphere onto box face", kCube, {}, {0, 0, -5}, {0, 0, 1}, 0.5f, 100, true, 3.5f, {0, 0, -1}},
    {"sphere onto box edge",
     kCube,
     {},
     {1.3f, 5, 0},
     {0, -1, 0},
     0.5f,
     100,
     true,
     3.6f,
     {0.6f, 0.8f, 0}},
    {"sphere onto box corner",
     kCube,
     {},
     {1.3f, 5, -1.3f},
     {0, -1, 0},
     0.5f,
     100,
     true,
     4 - kCornerLift,
     Vec3(0.3f, kCornerLift, -0.3f) / 0.5f},
    {"sphere passing a box edge", kCube, {}, {1.51f, 5, 0}, {0, -1, 0}, 0.5f, 100, false, 0, {}},
    {"sphere onto turned box",
     kCube,
     {{}, EulerDegrees({0, 0, 45})},
     {0, 5, 0},
     {0, -1, 0},
     0.5f,
     100,
     true,
     5 - kRoot2 - 0.5f,
     {0, 1, 0}},
    {"sphere onto capsule",
     kPillar,
     {},
     {0, 0, -5},
     {0, 0, 1},
     0.25f,
     100,
     true,
     4.25f,
     {0, 0, -1}},
    {"sphere already overlapping", kCube, {}, {0, 1.2f, 0}, {0, 1, 0}, 0.5f, 100, false, 0, {}},
    {"sphere too short", kCube, {}, {0, 0, -5}, {0, 0, 1}, 0.5f, 3.4f, false, 0, {}},
};

class PhysicsShapeCasts : public testing::TestWithParam<CastCase> {};

TEST_P(PhysicsShapeCasts, FirstTouch) {
    const CastCase& c = GetParam();
    PlacedShape shape = Place(c.shape, c.pose);
    auto hit = CastSphere(shape, c.origin, glm::normalize(c.direction), c.radius, c.maxDistance);
    // Fatal on a mismatch, so beyond this point an empty result can only be an expected miss.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.f, 1e-4f)
        << hit->normal.x << ", " << hit->normal.y << ", " << hit->normal.z;
    // The touching point lies on the surface, one radius from the sphere's centre.
    Vec3 centre = c.origin + glm::normalize(c.direction) * hit->distance;
    // Ties the reported point to the shape itself, so a point that disagrees with a correct
    // distance and normal still fails.
    EXPECT_NEAR(SignedDistance(shape, hit->point), 0.f, 1e-4f);
    // For a ray the radius is 0, so the point must coincide with the end of the travel.
    EXPECT_NEAR(glm::length(centre - hit->point), c.radius, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsShapeCasts, testing::ValuesIn(kCasts),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Spaces aren't allowed in GoogleTest names: "ray too short" becomes
                             // "ray_too_short". Two entries that differ only in punctuation would
                             // collide.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace engine::physics
