// Bodies: refused descriptions, stale handles, impulses, drag, gravity, sleep and what wakes a
// sleeper, the guard against non-finite values, kinematic pushing, disabled bodies.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsTestWorld.h"
#include "platform/log/Log.h"

namespace engine::physics::test {
namespace {

// Puts bodies through fixed steps and checks velocity, position, the sleep state and the warnings
// logged. TestWorld wraps a World: AddBody returns a body id together with its collider id, and
// Run steps for a number of seconds with an optional callback. Refused input shows in two places,
// an unset id or false from the call and a line in the log. A capture therefore has to be created
// before the calls whose lines it counts.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct BadShape {
    const char* name;
    Shape shape;
};

class PhysicsRefusedShapes : public testing::TestWithParam<BadShape> {};

// A refusal must leave nothing behind that can be used: the id is unset, the world does not accept
// it, and exactly one warning names the rule.
TEST_P(PhysicsRefusedShapes, GiveAnUnsetIdAndSayWhy) {
    log::ScopedCapture capture;
    World world;
    ColliderId id = world.CreateCollider({.shape = GetParam().shape});
    EXPECT_FALSE(id.IsSet());
    EXPECT_FALSE(world.IsValid(id));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.Lines()[0].text.find("must be positive and finite"), std::string::npos)
        << capture.Lines()[0].text;
}

// The last argument turns `name` into the test's name, so names must be unique and keep to
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Sizes, PhysicsRefusedShapes,
                         testing::Values(BadShape{"box_zero", Shape::Box({1, 0, 1})},
                                         BadShape{"box_negative", Shape::Box({1, 1, -0.5f})},
                                         BadShape{"box_nan", Shape::Box({kNaN, 1, 1})},
                                         BadShape{"sphere_zero", Shape::Sphere(0)},
                                         BadShape{"sphere_infinite", Shape::Sphere(kInf)},
                                         BadShape{"capsule_radius_zero", Shape::Capsule(0, 2)},
                                         BadShape{"capsule_height_negative",
                                                  Shape::Capsule(0.3f, -1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBodies, RefusesBadDescriptions) {
    log::ScopedCapture capture;
    World world;
    EXPECT_FALSE(world.CreateBody({.mass = 0.f}).IsSet());
    EXPECT_FALSE(world.CreateBody({.mass = kNaN}).IsSet());
    EXPECT_FALSE(world.CreateBody({.position = {kInf, 0, 0}}).IsSet());
    EXPECT_FALSE(world.CreateBody({.linearDrag = -1.f}).IsSet());
    EXPECT_TRUE(world.CreateBody({.type = BodyType::Static, .mass = 0.f}).IsSet())
        << "mass matters for dynamic bodies only";
    EXPECT_FALSE(world.CreateCollider({.shape = Shape::Sphere(1), .friction = -1.f}).IsSet());
    EXPECT_FALSE(world.CreateCollider({.shape = Shape::Sphere(1), .restitution = 2.f}).IsSet());
    EXPECT_FALSE(world.CreateCollider({.shape = Shape::Sphere(1), .pose = {{0, kNaN, 0}}}).IsSet());
    // Four bodies and three colliders were refused, one line each; the accepted static body adds
    // none.
    EXPECT_EQ(capture.Lines().size(), 7u);
}

TEST(PhysicsBodies, StaleIdsAreDetected) {
    log::ScopedCapture capture;
    World world;
    BodyId old = world.CreateBody({.userData = 1});
    ColliderId oldShape = world.CreateCollider({.shape = Shape::Sphere(1), .body = old});
    ASSERT_TRUE(world.DestroyBody(old));
    EXPECT_FALSE(world.IsValid(old));
    EXPECT_FALSE(world.IsValid(oldShape)) << "a body takes its colliders with it";

    // An id is a slot index plus a generation. The slot comes back with another generation, which
    // is how the world tells the old id from the new one.
    BodyId reused = world.CreateBody({.userData = 2});
    EXPECT_EQ(reused.index, old.index) << "the slot is reused";
    EXPECT_NE(reused.generation, old.generation);
    // If only the index were compared, this would set the new body moving and the next call would
    // destroy it. The checks on `reused` below show that it was left alone.
    EXPECT_FALSE(world.SetLinearVelocity(old, {1, 0, 0}));
    EXPECT_FALSE(world.DestroyBody(old));
    EXPECT_EQ(world.GetBodyUserData(old), 0u);
    EXPECT_EQ(world.GetLinearVelocity(reused), Vec3(0.f));
    EXPECT_EQ(world.GetBodyUserData(reused), 2u);
    EXPECT_FALSE(world.CreateCollider({.shape = Shape::Sphere(1), .body = old}).IsSet());
    // A default-made id is unset and must not match the first slot by chance.
    EXPECT_FALSE(world.IsValid(BodyId{}));
}

TEST(PhysicsBodies, ImpulseChangesVelocityByImpulseOverMass) {
    TestWorld t({.gravity = {0, 0, 0}});
    SimpleBody b = t.AddBody(Shape::Sphere(0.1f), {0, 0, 0}, {.mass = 4.f});
    t.world.AddImpulse(b.body, {8, 0, -2});
    // 8 / 4 = 2 and -2 / 4 = -0.5. The velocity changes at once, before any step.
    EXPECT_EQ(t.world.GetLinearVelocity(b.body), Vec3(2, 0, -0.5f));
    t.world.Step(kDt);
    // One step of 0.02 s at the full new velocity moves it 2 * 0.02 = 0.04 and -0.5 * 0.02 =
    // -0.01.
    EXPECT_NEAR(glm::length(t.Position(b.body) - Vec3(0.04f, 0, -0.01f)), 0.f, 1e-6f);
}

TEST(PhysicsBodies, DragDividesVelocityEachStep) {
    TestWorld t({.gravity = {0, 0, 0}});
    SimpleBody b = t.AddBody(Shape::Sphere(0.1f), {0, 0, 0}, {.linearDrag = 5.f});
    t.world.SetLinearVelocity(b.body, {10, 0, 0});
    float expected = 10.f;
    for (int i = 0; i < 10; ++i) {
        t.world.Step(kDt);
        // With drag 5 and a step of 0.02 the divisor is 1.1, so 10 becomes 9.09 and then 8.26.
        // Dividing can never turn the velocity round, whereas multiplying by 1 - drag * dt would
        // do so for drag above 50.
        expected /= 1.f + 5.f * kDt;
        EXPECT_NEAR(t.world.GetLinearVelocity(b.body).x, expected, 1e-4f) << "step " << i;
    }
    // The dragging code switches drag at run time: 20 while held, 5 when let go.
    t.world.SetLinearDrag(b.body, 20.f);
    EXPECT_EQ(t.world.GetLinearDrag(b.body), 20.f);
    float before = t.world.GetLinearVelocity(b.body).x;
    t.world.Step(kDt);
    // The new drag counts from the very next step: 1 + 20 * 0.02 = 1.4.
    EXPECT_NEAR(t.world.GetLinearVelocity(b.body).x, before / 1.4f, 1e-5f);
    log::ScopedCapture capture;
    // A refused value leaves the old one in force.
    EXPECT_FALSE(t.world.SetLinearDrag(b.body, -1.f));
    EXPECT_EQ(t.world.GetLinearDrag(b.body), 20.f);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(PhysicsBodies, GravityCanBeSwitchedOffPerBody) {
    TestWorld t;
    SimpleBody held = t.AddBody(Shape::Sphere(0.1f), {0, 5, 0}, {.useGravity = false});
    SimpleBody free = t.AddBody(Shape::Sphere(0.1f), {2, 5, 0});
    t.Run(1.f);
    EXPECT_EQ(t.Position(held.body).y, 5.f);
    // The formula gives a fall of 4.905. Stepping the velocity before the position gives 9.81 *
    // 0.0004 * 1275 = 5.003 over 50 steps, so the tolerance has to cover the error of the step
    // size.
    EXPECT_NEAR(t.Position(free.body).y, 5.f - 0.5f * 9.81f, 0.15f);
    // The body has hung still for a second by now; switching gravity on must set it moving even if
    // it has fallen asleep.
    t.world.SetUseGravity(held.body, true);
    t.Run(0.2f);
    EXPECT_LT(t.Position(held.body).y, 5.f);
}

TEST(PhysicsSleep, RestingBodyFallsAsleepAndStaysPut) {
    TestWorld t;
    t.AddFloor(0.f);
    SimpleBody b = t.AddBody(Shape::Box({0.1f, 0.1f, 0.1f}), {0, 0.3f, 0});
    // Box takes half extents, so the underside starts 0.2 above the floor and lands after about
    // 0.2 s. It has then rested for only 0.1 s, which is too short to fall asleep.
    t.Run(0.3f);
    EXPECT_FALSE(t.world.IsSleeping(b.body));
    t.Run(1.5f);
    EXPECT_TRUE(t.world.IsSleeping(b.body));
    Vec3 p = t.Position(b.body);
    t.Run(1.f);
    // The comparison is exact on purpose: a sleeping body is not moved at all, so not even a
    // rounding error may build up.
    EXPECT_EQ(t.Position(b.body), p);
}

enum class Waker { Impulse, Velocity, WakeUp, Teleport, StruckByBody, KinematicPush, FloorGone };

class PhysicsWakeSleeper : public testing::TestWithParam<Waker> {};

TEST_P(PhysicsWakeSleeper, SleeperMovesAgain) {
    TestWorld t;
    ColliderId floor = t.AddFloor(0.f);
    // Placed exactly at its resting height, so that it can settle and sleep within the first
    // second.
    SimpleBody b = t.AddBody(Shape::Box({0.2f, 0.2f, 0.2f}), {0, 0.2f, 0});
    t.Run(1.f);
    ASSERT_TRUE(t.world.IsSleeping(b.body));
    Vec3 start = t.Position(b.body);
    t.Run(0.5f);  // asleep, nothing happens
    ASSERT_EQ(t.Position(b.body), start);

    SimpleBody other;
    switch (GetParam()) {
        case Waker::Impulse:
            t.world.AddImpulse(b.body, {0, 0, 3});
            break;
        case Waker::Velocity:
            t.world.SetLinearVelocity(b.body, {0, 0, 3});
            break;
        case Waker::WakeUp:
            // Waking alone moves nothing, and the box would doze off again where it lies. Lowering
            // the floor gives it the fall that the last check needs.
            t.world.WakeUp(b.body);
            t.world.SetColliderPose(floor, {{0, -0.5f, 0}});  // also wakes; the floor drops
            break;
        case Waker::Teleport:
            t.world.SetPose(b.body, {{1, 1, 0}});
            break;
        case Waker::StruckByBody:
            // The sphere has 0.7 to cover before it touches the box, about 0.14 s at speed 5.
            // Without gravity it keeps its height on the way.
            other = t.AddBody(Shape::Sphere(0.1f), {-1, 0.2f, 0}, {.mass = 5, .useGravity = false});
            t.world.SetLinearVelocity(other.body, {5, 0, 0});
            break;
        case Waker::KinematicPush:
            // The faces are 0.6 apart, so the push starts after 0.3 s at speed 2 and lasts for the
            // rest of the second.
            other = t.AddBody(Shape::Box({0.2f, 0.2f, 0.2f}), {-1, 0.2f, 0},
                              {.type = BodyType::Kinematic});
            t.world.SetLinearVelocity(other.body, {2, 0, 0});
            break;
        case Waker::FloorGone:
            // Whatever rested on a collider has to wake when it is disabled, or it would stay
            // hanging in the air.
            t.world.SetColliderEnabled(floor, false);
            break;
    }
    // These two reach the box only during the run below, so at this point it is rightly still
    // asleep.
    if (GetParam() != Waker::StruckByBody && GetParam() != Waker::KinematicPush) {
        EXPECT_FALSE(t.world.IsSleeping(b.body));
    }
    t.Run(1.f);
    EXPECT_GT(glm::length(t.Position(b.body) - start), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Wakers, PhysicsWakeSleeper,
                         testing::Values(Waker::Impulse, Waker::Velocity, Waker::WakeUp,
                                         Waker::Teleport, Waker::StruckByBody, Waker::KinematicPush,
                                         Waker::FloorGone));

TEST(PhysicsSleep, SleepStopsABodyInTheAirUntilWoken) {
    TestWorld t;
    SimpleBody b = t.AddBody(Shape::Sphere(0.1f), {0, 5, 0});
    t.Run(0.2f);
    t.world.Sleep(b.body);
    // Sleep drops the speed gained in the fall, so nothing is left to carry on with after waking.
    EXPECT_EQ(t.world.GetLinearVelocity(b.body), Vec3(0.f));
    Vec3 p = t.Position(b.body);
    t.Run(1.f);
    EXPECT_EQ(t.Position(b.body), p);
    // Re-applying the same gravity setting (as the drag code does every step) keeps it asleep.
    t.world.SetUseGravity(b.body, true);
    EXPECT_TRUE(t.world.IsSleeping(b.body));
    // Only a velocity other than zero wakes a sleeper, as the Velocity case above shows.
    t.world.SetLinearVelocity(b.body, Vec3(0.f));
    EXPECT_TRUE(t.world.IsSleeping(b.body)) << "a zero velocity does not wake";
}

enum class BadInput { Velocity, Impulse, Pose, KinematicTarget };

class PhysicsNonFiniteGuard : public testing::TestWithParam<BadInput> {};

TEST_P(PhysicsNonFiniteGuard, BodyStopsWhereItWasAndOneWarning) {
    log::ScopedCapture capture;
    TestWorld t({.gravity = {0, 0, 0}});
    // MoveKinematic needs a kinematic body; the other inputs are tried on a dynamic one.
    BodyDesc desc{.type = GetParam() == BadInput::KinematicTarget ? BodyType::Kinematic
                                                                  : BodyType::Dynamic};
    SimpleBody b = t.AddBody(Shape::Sphere(0.1f), {1, 2, 3}, desc);
    t.world.SetLinearVelocity(b.body, {1, 0, 0});
    // One good step first, so that there is a valid pose and a speed of 1 to fall back from.
    // Gravity is off, so nothing else can move the body later.
    t.world.Step(kDt);
    Vec3 before = t.Position(b.body);
    for (int i = 0; i < 3; ++i) {
        switch (GetParam()) {
            case BadInput::Velocity:
                t.world.SetLinearVelocity(b.body, {kNaN, 0, 0});
                break;
            case BadInput::Impulse:
                t.world.AddImpulse(b.body, {0, kInf, 0});
                break;
            case BadInput::Pose:
                // The bad pose is given directly, so passing the check below means that the last
                // finite position is kept and put back.
                t.world.SetPose(b.body, {{0, 0, kNaN}});
                break;
            case BadInput::KinematicTarget:
                t.world.MoveKinematic(b.body, {{kInf, 0, 0}});
                break;
        }
        t.world.Step(kDt);
    }
    EXPECT_EQ(t.Position(b.body), before);
    // The earlier speed of 1 is not restored: a body that met a bad value stands still.
    EXPECT_EQ(t.world.GetLinearVelocity(b.body), Vec3(0.f));
    // Three bad inputs, each followed by a step, still give one line, so a value that stays bad
    // cannot flood the log.
    EXPECT_EQ(capture.Lines().size(), 1u) << "warned once per body";
    EXPECT_TRUE(IsFinite(t.world.GetPose(b.body).rotation));
}

INSTANTIATE_TEST_SUITE_P(Inputs, PhysicsNonFiniteGuard,
                         testing::Values(BadInput::Velocity, BadInput::Impulse, BadInput::Pose,
                                         BadInput::KinematicTarget));

TEST(PhysicsKinematic, MoveKinematicPushesDynamicBodiesAhead) {
    TestWorld t;
    t.AddFloor(0.f);
    BodyId pusher = t.world.CreateBody({.type = BodyType::Kinematic, .position = {0, 0.25f, 0}});
    ColliderId blade =
        t.world.CreateCollider({.shape = Shape::Box({0.5f, 0.25f, 0.1f}), .body = pusher});
    SimpleBody crate = t.AddBody(Shape::Box({0.2f, 0.2f, 0.2f}), {0, 0.2f, 1});
    t.Run(1.f);  // the crate settles and sleeps
    Vec3 target{0, 0.25f, 0};
    t.Run(2.f, [&] {
        // The callback sets the target for each step of 0.02 s. 100 steps of 0.04 end at z 4,
        // which is the value checked below.
        target.z += 0.04f;  // 2 units/s
        t.world.MoveKinematic(pusher, {target});
    });
    EXPECT_NEAR(t.Position(pusher).z, 4.f, 1e-4f) << "reaches its targets exactly";
    // If the crate is pushed ahead, its centre ends near 4 + 0.1 + 0.2 = 4.3; left behind, it
    // would still be near 1.
    EXPECT_GT(t.Position(crate.body).z, 4.f) << "pushed along";
    // A negative gap is overlap; up to 0.02 of it is allowed while pushing.
    EXPECT_GT(t.Gap(blade, crate.collider), -0.02f) << "not run over";
}

TEST(PhysicsBodies, DisabledBodyNeitherMovesNorIsFound) {
    TestWorld t;
    SimpleBody b = t.AddBody(Shape::Sphere(0.5f), {0, 5, 0});
    t.world.SetBodyEnabled(b.body, false);
    t.Run(1.f);
    EXPECT_EQ(t.Position(b.body), Vec3(0, 5, 0));
    EXPECT_FALSE(t.world.Raycast({0, 0, 0}, kUp, 10.f));
    t.world.SetBodyEnabled(b.body, true);
    // No step runs between enabling and this ray, so queries have to see the change at once.
    EXPECT_TRUE(t.world.Raycast({0, 0, 0}, kUp, 10.f));
}

TEST(PhysicsBodies, DynamicBodiesPushEachOther) {
    TestWorld t({.gravity = {0, 0, 0}});
    SimpleBody a = t.AddBody(Shape::Sphere(0.2f), {0, 0, 0}, {.mass = 1.f});
    SimpleBody b = t.AddBody(Shape::Sphere(0.2f), {1, 0, 0}, {.mass = 1.f});
    t.world.SetLinearVelocity(a.body, {3, 0, 0});
    t.Run(1.f);
    Vec3 va = t.world.GetLinearVelocity(a.body), vb = t.world.GetLinearVelocity(b.body);
    EXPECT_NEAR(va.x + vb.x, 3.f, 1e-3f) << "momentum kept";
    // With equal masses and no bounce the two share the speed, 1.5 each; a full bounce would hand
    // over all 3. The bound of 1.4 accepts both and rejects a ball that was barely pushed.
    EXPECT_GT(vb.x, 1.4f) << "the struck ball moves on";
    EXPECT_GT(t.Gap(a.collider, b.collider), -0.01f);
}

// A heap of bodies in one place makes a pair for every two of them: beyond the cap the rest
// are ignored with one warning, and the heap still moves apart without a non-finite value.
TEST(PhysicsContactCap, AHeapBeyondTheCapIsSolvedInPartAndSaidOnce) {
    log::ScopedCapture capture;
    TestWorld t(WorldSettings{.maxContactPairs = 1000});
    t.AddFloor();
    std::vector<SimpleBody> heap;
    // The centres are at most 0.199 apart and the spheres are 1 across, so every two of them
    // overlap from the start.
    for (int i = 0; i < 200; ++i)  // 19900 pairs
        heap.push_back(t.AddBody(Shape::Sphere(0.5f), {0.f, 1.f + 0.001f * i, 0.f}));
    t.Run(0.5f);
    // Half a second is 25 steps, and the cap may be passed in many of them, yet the line must
    // appear once.
    EXPECT_EQ(capture.Count("physics: more than 1000 contact pairs in one step; the rest are "
                            "ignored"),
              1);
    for (const SimpleBody& b : heap) {
        const Vec3 p = t.Position(b.body);
        // One NaN would spread to the neighbours through their contacts, so each body in the heap
        // is checked.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

}  // namespace
}  // namespace engine::physics::test
