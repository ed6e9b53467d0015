// Trigger enter and exit events: once per crossing, whatever moves the collider through;
// none for static geometry; disabled and destroyed colliders are forgotten without an exit;
// the order of events within a step.

#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestWorld.h"

namespace engine::physics::test {
namespace {

// Runs small physics worlds and compares the events of a trigger volume with the crossings each
// scene is built to make. Short tests read TriggerEvents() straight after a Step. Longer ones go
// through StepFor, whose callback first copies the events of the previous step with Collect and
// may then move bodies for the next one, so one more Collect after the run picks up the last step.
struct Recorded {
    ColliderId trigger;
    ColliderId other;
    TriggerEventType type;
    int step;
};

// A world with a trigger box that records every event with the step it came in.
struct TriggerWorld : TestWorld {
    ColliderId trigger;
    std::vector<Recorded> events;
    int step = 0;

    TriggerWorld() {
        AddFloor(0.f);
        // Boxes take half extents, so the volume spans -1 to 1 in x and z and 2 to 4 in y. A small
        // sphere lying on the floor is well clear of it.
        trigger = world.CreateCollider({.shape = Shape::Box({1, 1, 1}),
                                        .pose = {{0, 3, 0}},
                                        .isTrigger = true,
                                        .userData = 77});
    }
    void StepFor(float seconds, const std::function<void()>& each = {}) {
        Run(seconds, [&] {
            // An empty std::function throws when called, hence the test. step goes up after the
            // callback, so Collect stamps events with the number of callbacks finished before it.
            if (each) each();
            ++step;
        });
    }
    // Copies the events, because the next step replaces the world's list. Two calls without a step
    // between them would record the same events twice.
    void Collect() {
        for (const TriggerEvent& e : world.TriggerEvents())
            events.push_back({e.trigger, e.other, e.type, step});
    }
    int Count(TriggerEventType type) const {
        int n = 0;
        for (const Recorded& r : events)
            n += r.type == type ? 1 : 0;
        return n;
    }
};

enum class Mover { FallingDynamic, KinematicSweep, TeleportedDynamic };

class PhysicsOneCrossing : public testing::TestWithParam<Mover> {};

TEST_P(PhysicsOneCrossing, EnterAndExitExactlyOnce) {
    TriggerWorld t;
    BodyDesc desc;
    if (GetParam() == Mover::KinematicSweep) desc.type = BodyType::Kinematic;
    Vec3 start = GetParam() == Mover::FallingDynamic ? Vec3{0, 5, 0} : Vec3{-3, 3, 0};
    SimpleBody body = t.AddBody(Shape::Sphere(0.2f), start, desc);
    int frame = 0;
    t.StepFor(3.f, [&] {
        t.Collect();
        ++frame;
        // The target moves 0.1 a frame from x = -3, so with radius 0.2 the sphere touches the
        // volume around frame 18 (-3 + 1.8 = -1.2) and is clear of it again around frame 42.
        if (GetParam() == Mover::KinematicSweep)
            t.world.MoveKinematic(body.body, {start + Vec3{0.1f * frame, 0, 0}});
        if (GetParam() == Mover::TeleportedDynamic && frame % 20 == 0) {
            // Into the volume, then out again, then back onto the floor far away.
            Vec3 spots[] = {{0, 3, 0}, {5, 0.2f, 5}};
            t.world.SetPose(body.body, {spots[(frame / 20) % 2]});
        }
    });
    t.Collect();
    // frame / 20 is odd at frame 20, which picks the far spot, so the jumps go in at frames 40, 80
    // and 120 and out at 60, 100 and 140. Three full crossings need a run of at least 140 and
    // fewer than 160 frames: another duration or step length can change this number.
    int crossings = GetParam() == Mover::TeleportedDynamic ? 3 : 1;
    EXPECT_EQ(t.Count(TriggerEventType::Enter), crossings);
    EXPECT_EQ(t.Count(TriggerEventType::Exit), crossings);
    // Equal counts would also fit two enters followed by two exits; the parity of the index
    // demands that they alternate, enter first.
    for (size_t i = 0; i < t.events.size(); ++i) {
        EXPECT_EQ(t.events[i].trigger, t.trigger);
        EXPECT_EQ(t.events[i].other, body.collider);
        EXPECT_EQ(t.events[i].type, i % 2 ? TriggerEventType::Exit : TriggerEventType::Enter);
    }
    ASSERT_FALSE(t.events.empty());
    EXPECT_LT(t.events[0].step, t.events[1].step) << "enter and exit in different steps";
}

INSTANTIATE_TEST_SUITE_P(Movers, PhysicsOneCrossing,
                         testing::Values(Mover::FallingDynamic, Mover::KinematicSweep,
                                         Mover::TeleportedDynamic));

TEST(PhysicsTriggers, EventCarriesUserData) {
    TriggerWorld t;
    BodyId body = t.world.CreateBody({.position = {0, 3, 0}, .useGravity = false});
    t.world.CreateCollider({.shape = Shape::Sphere(0.2f), .body = body, .userData = 5});
    t.world.Step(kDt);
    ASSERT_EQ(t.world.TriggerEvents().size(), 1u);
    EXPECT_EQ(t.world.TriggerEvents()[0].triggerUserData, 77u);
    EXPECT_EQ(t.world.TriggerEvents()[0].otherUserData, 5u);
}

// The extra volume spans y = 0 to 1 and the box rests in it at y = 0.1, far below the TriggerWorld
// volume, so the counts belong to this one pair. Falling asleep must neither end the overlap nor
// start it again.
TEST(PhysicsTriggers, RestingInsideEntersOnce) {
    TriggerWorld t;
    t.world.CreateCollider(
        {.shape = Shape::Box({2, 0.5f, 2}), .pose = {{0, 0.5f, 0}}, .isTrigger = true});
    t.AddBody(Shape::Box({0.1f, 0.1f, 0.1f}), {0, 0.1f, 0});
    t.StepFor(3.f, [&] { t.Collect(); });  // the box falls asleep inside
    t.Collect();
    EXPECT_EQ(t.Count(TriggerEventType::Enter), 1);
    EXPECT_EQ(t.Count(TriggerEventType::Exit), 0);
}

TEST(PhysicsTriggers, StaticGeometryNeverTriggers) {
    TriggerWorld t;
    t.AddBox({0, 3, 0}, {0.5f, 0.5f, 0.5f});  // body-less, inside
    BodyId wall = t.world.CreateBody({.type = BodyType::Static, .position = {0.5f, 3, 0}});
    t.world.CreateCollider({.shape = Shape::Box({0.5f, 0.5f, 0.5f}), .body = wall});
    ColliderId door = t.AddBox({5, 3, 0}, {0.5f, 0.5f, 0.5f});
    // step is 0 in the first callback, so the door sets out from x = 5. At step 35 its centre is
    // at 1.5 and its near face at 1, touching the volume.
    t.StepFor(1.f, [&] {
        t.Collect();
        t.world.SetColliderPose(door, {{5.f - 0.1f * t.step, 3, 0}});  // moves through it
    });
    t.Collect();
    EXPECT_TRUE(t.events.empty());
}

// Takes three bodies out in three ways: collider off, body off, body destroyed. The spheres sit
// 0.5 apart with radius 0.2, so they do not push each other.
TEST(PhysicsTriggers, DisabledOrDestroyedInsideIsForgottenWithoutExit) {
    TriggerWorld t;
    BodyDesc floating{.useGravity = false};
    SimpleBody a = t.AddBody(Shape::Sphere(0.2f), {0, 3, 0}, floating);
    SimpleBody b = t.AddBody(Shape::Sphere(0.2f), {0.5f, 3, 0}, floating);
    SimpleBody c = t.AddBody(Shape::Sphere(0.2f), {-0.5f, 3, 0}, floating);
    t.world.Step(kDt);
    ASSERT_EQ(t.world.TriggerEvents().size(), 3u);

    t.world.SetColliderEnabled(a.collider, false);
    t.world.SetBodyEnabled(b.body, false);
    t.world.DestroyBody(c.body);
    t.world.Step(kDt);
    EXPECT_TRUE(t.world.TriggerEvents().empty()) << "no exits";
    // A second quiet step rules out exits that come one step late.
    t.world.Step(kDt);
    EXPECT_TRUE(t.world.TriggerEvents().empty());

    t.world.SetColliderEnabled(a.collider, true);
    t.world.SetBodyEnabled(b.body, true);
    t.world.Step(kDt);
    const auto& events = t.world.TriggerEvents();
    ASSERT_EQ(events.size(), 2u) << "fresh enters";
    EXPECT_EQ(events[0].other, a.collider);
    EXPECT_EQ(events[1].other, b.collider);
    EXPECT_EQ(events[0].type, TriggerEventType::Enter);
}

TEST(PhysicsTriggers, DisabledTriggerIsForgottenWithoutExit) {
    TriggerWorld t;
    t.AddBody(Shape::Sphere(0.2f), {0, 3, 0}, {.useGravity = false});
    t.world.Step(kDt);
    ASSERT_EQ(t.world.TriggerEvents().size(), 1u);
    t.world.SetColliderEnabled(t.trigger, false);
    t.world.Step(kDt);
    EXPECT_TRUE(t.world.TriggerEvents().empty());
    t.world.SetColliderEnabled(t.trigger, true);
    t.world.Step(kDt);
    ASSERT_EQ(t.world.TriggerEvents().size(), 1u);
    EXPECT_EQ(t.world.TriggerEvents()[0].type, TriggerEventType::Enter);
}

TEST(PhysicsTriggers, StepOrdersExitsFirstThenByTriggerAndCollider) {
    TestWorld t({.gravity = {0, 0, 0}});
    // Two volumes side by side; one body leaves the first into the second in the same step
    // that two others enter the first.
    ColliderId left = t.world.CreateCollider(
        {.shape = Shape::Box({1, 1, 1}), .pose = {{0, 0, 0}}, .isTrigger = true});
    ColliderId right = t.world.CreateCollider(
        {.shape = Shape::Box({1, 1, 1}), .pose = {{2, 0, 0}}, .isTrigger = true});
    BodyDesc kinematic{.type = BodyType::Kinematic};
    // The sphere spans x = 0.75 to 0.95, inside left (-1 to 1) and short of right (1 to 3). At 1.2
    // it spans 1.1 to 1.3, so a single step takes it out of one and into the other.
    SimpleBody mover = t.AddBody(Shape::Sphere(0.1f), {0.85f, 0, 0}, kinematic);
    SimpleBody second = t.AddBody(Shape::Sphere(0.1f), {-3, 0, 0.5f}, kinematic);
    SimpleBody first = t.AddBody(Shape::Sphere(0.1f), {-3, 0, 0}, kinematic);
    t.world.Step(kDt);  // mover enters left
    t.world.MoveKinematic(mover.body, {{1.2f, 0, 0}});
    t.world.MoveKinematic(first.body, {{0, 0, 0}});
    t.world.MoveKinematic(second.body, {{0, 0, 0.5f}});
    t.world.Step(kDt);
    const auto& e = t.world.TriggerEvents();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].type, TriggerEventType::Exit);
    EXPECT_EQ(e[0].trigger, left);
    EXPECT_EQ(e[0].other, mover.collider);
    // Enters: left before right, and within left by collider slot (second was made first).
    EXPECT_EQ(e[1].trigger, left);
    EXPECT_EQ(e[1].other, second.collider);
    EXPECT_EQ(e[2].trigger, left);
    EXPECT_EQ(e[2].other, first.collider);
    EXPECT_EQ(e[3].trigger, right);
    EXPECT_EQ(e[3].other, mover.collider);
}

// The reach sphere overlaps the capsule of its own body from the start and must not report it. The
// cup at x = 3 comes into range when the player moves to 2.5: the centres are then 0.5 apart, less
// than the radii's sum of 1.1.
TEST(PhysicsTriggers, TriggerOnAMovingBodyFindsBodiesButNotItsOwn) {
    TestWorld t({.gravity = {0, 0, 0}});
    BodyId player = t.world.CreateBody({.type = BodyType::Kinematic});
    t.world.CreateCollider({.shape = Shape::Capsule(0.3f, 1.8f), .body = player});
    ColliderId reach =
        t.world.CreateCollider({.shape = Shape::Sphere(1.f), .body = player, .isTrigger = true});
    t.AddBox({0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});  // static: ignored
    SimpleBody cup = t.AddBody(Shape::Sphere(0.1f), {3, 0, 0});
    t.world.Step(kDt);
    EXPECT_TRUE(t.world.TriggerEvents().empty());
    t.world.MoveKinematic(player, {{2.5f, 0, 0}});
    t.world.Step(kDt);
    ASSERT_EQ(t.world.TriggerEvents().size(), 1u);
    EXPECT_EQ(t.world.TriggerEvents()[0].trigger, reach);
    EXPECT_EQ(t.world.TriggerEvents()[0].other, cup.collider);
}

}  // namespace
}  // namespace engine::physics::test
