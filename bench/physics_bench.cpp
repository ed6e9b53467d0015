// Physics costs on the house scene (300 static boxes in 20 rooms, a walking player capsule,
// twenty small dynamic bodies): one Step, and one ray cast from the player's eye.
//
//   hl_bench --benchmark_filter=Physics --benchmark_repetitions=10
//            --benchmark_report_aggregates_only=true
//
// Targets: Step at most 30 us median, ray cast at most 1 us median.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../tests/platform/physics/HouseScene.h"

namespace {

using namespace engine;
using namespace engine::physics;

struct House {
    World world;
    test::HouseScene scene;
    House() {
        scene.Build(world);
        for (int i = 0; i < 100; ++i) {  // let everything land first
            scene.Drive(world);
            world.Step(0.02f);
        }
    }
};

// The usual state of play: the player walks, settled objects sleep.
void BM_PhysicsStepHouse(benchmark::State& state) {
    House house;
    for (auto _ : state) {
        house.scene.Drive(house.world);
        house.world.Step(0.02f);
    }
}
BENCHMARK(BM_PhysicsStepHouse);

// The worst case: all twenty objects awake (just dropped or pushed around).
void BM_PhysicsStepHouseAllAwake(benchmark::State& state) {
    House house;
    for (auto _ : state) {
        for (BodyId item : house.scene.items)
            house.world.WakeUp(item);
        house.scene.Drive(house.world);
        house.world.Step(0.02f);
    }
}
BENCHMARK(BM_PhysicsStepHouseAllAwake);

// The view ray: from the eye through the rooms in 64 directions, without a length limit.
void BM_PhysicsRaycastHouse(benchmark::State& state) {
    House house;
    Vec3 eye = house.world.GetPose(house.scene.player).position + Vec3(0, 0.6f, 0);
    std::vector<Vec3> dirs;
    for (int i = 0; i < 64; ++i) {
        float yaw = 0.1f * i, pitch = -0.4f + 0.0125f * i;
        dirs.push_back(
            {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)});
    }
    QueryFilter filter{.ignoreBody = house.scene.player};
    size_t i = 0;
    for (auto _ : state) {
        auto hit = house.world.Raycast(eye, dirs[i++ & 63], INFINITY, filter);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PhysicsRaycastHouse);

// The ground check: a sphere cast down from the player's centre.
void BM_PhysicsGroundCheckHouse(benchmark::State& state) {
    House house;
    Vec3 centre = house.world.GetPose(house.scene.player).position;
    QueryFilter filter{.ignoreBody = house.scene.player};
    for (auto _ : state) {
        auto hit = house.world.SphereCast(centre, 0.3f, {0, -1, 0}, 0.61f, filter);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PhysicsGroundCheckHouse);

// A room full of settled things: N boxes resting on a floor in a grid, a hand's breadth
// apart, all asleep once they have landed. A step should cost next to nothing for them.
struct RestingBodies {
    World world;
    std::vector<BodyId> bodies;
    explicit RestingBodies(int n) {
        world.CreateCollider({.shape = Shape::Box({200, 0.1f, 200})});  // half extents
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        for (int i = 0; i < n; ++i) {
            float x = 0.5f * static_cast<float>(i % side), z = 0.5f * static_cast<float>(i / side);
            BodyId b = world.CreateBody({.position = {x, 0.26f, z}, .mass = 1.f});
            world.CreateCollider({.shape = Shape::Box({0.15f, 0.15f, 0.15f}), .body = b});
            bodies.push_back(b);
        }
        for (int i = 0; i < 200; ++i)  // let them land and fall asleep
            world.Step(0.02f);
    }
};

void BM_PhysicsRestingBodies(benchmark::State& state) {
    RestingBodies room(static_cast<int>(state.range(0)));
    for (auto _ : state)
        room.world.Step(0.02f);
}
BENCHMARK(BM_PhysicsRestingBodies)->RangeMultiplier(2)->Range(128, 2048);

// The same boxes, all awake (just dropped or pushed around).
void BM_PhysicsAwakeBodies(benchmark::State& state) {
    RestingBodies room(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (BodyId b : room.bodies)
            room.world.WakeUp(b);
        state.ResumeTiming();
        room.world.Step(0.02f);
    }
}
BENCHMARK(BM_PhysicsAwakeBodies)->RangeMultiplier(2)->Range(128, 1024);

// Static geometry costs nothing per step while it stays where it is.
void BM_PhysicsStaticColliders(benchmark::State& state) {
    World world;
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        float x = static_cast<float>(i % 100), z = static_cast<float>(i / 100);
        world.CreateCollider(
            {.shape = Shape::Box({0.4f, 0.4f, 0.4f}), .pose = {.position = {x, 0, z}}});
    }
    BodyId player = world.CreateBody({.position = {0.5f, 1.f, 0.5f}, .mass = 60.f});
    world.CreateCollider({.shape = Shape::Capsule(0.3f, 1.7f), .body = player});
    for (auto _ : state)
        world.Step(0.02f);
}
BENCHMARK(BM_PhysicsStaticColliders)->Arg(1000)->Arg(8000);

}  // namespace
