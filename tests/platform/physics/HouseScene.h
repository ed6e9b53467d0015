#pragma once
// A house-sized scene shared by the determinism test and the physics benchmark: 20 rooms of
// 5 x 5 units (a floor, four walls with door gaps, six pieces of furniture: 300 static boxes),
// a trigger point per room, a player capsule and twenty small boxes and spheres dropped into
// and around a basket in the first room.

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/Physics.h"

namespace engine::physics::test {

/// Handles of the house scene.
struct HouseScene {
    BodyId player;
    std::vector<BodyId> items;
    std::vector<ColliderId> points;
    int staticBoxes = 0;
    uint32_t step = 0;

    /// Builds the scene into `world`.
    void Build(World& world) {
        uint32_t seed = 12345;
        auto random = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;  // fixed LCG: the same house every time
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.f;
        };
        auto box = [&](Vec3 c, Vec3 h) {
            world.CreateCollider({.shape = Shape::Box(h), .pose = {c}});
            ++staticBoxes;
        };
        const float room = 5.f, wallHalf = 0.05f, door = 0.5f;
        for (int rz = 0; rz < 4; ++rz) {
            for (int rx = 0; rx < 5; ++rx) {
                Vec3 o{rx * room, 0.f, rz * room};
                box(o + Vec3(0, -0.1f, 0), {room / 2, 0.1f, room / 2});
                // Each wall in two halves around a door gap in its middle.
                float seg = (room / 2 - door) / 2;
                for (float side : {-1.f, 1.f}) {
                    for (float part : {-1.f, 1.f}) {
                        float along = part * (door + seg);
                        box(o + Vec3(side * room / 2, 1.5f, along), {wallHalf, 1.5f, seg});
                        box(o + Vec3(along, 1.5f, side * room / 2), {seg, 1.5f, wallHalf});
                    }
                }
                for (int f = 0; f < 6; ++f) {
                    Vec3 h{random(0.2f, 0.6f), random(0.2f, 0.5f), random(0.2f, 0.6f)};
                    Vec3 c{random(-1.5f, 1.5f), h.y, random(-1.5f, 1.5f)};
                    if (rx == 0 && rz == 0) c.x = std::abs(c.x) + 0.8f;  // keep a walkway free
                    box(o + c, h);
                }
                points.push_back(world.CreateCollider({.shape = Shape::Box({0.5f, 1, 0.5f}),
                                                       .pose = {o + Vec3(0, 1, -1.8f)},
                                                       .isTrigger = true}));
            }
        }
        // A basket in the first room, off the walkway.
        Vec3 b{-1.4f, 0.f, 1.4f};
        box(b + Vec3(0, 0.02f, 0), {0.3f, 0.02f, 0.3f});
        player =
            world.CreateBody({.position = {-1.f, 0.9f, -1.f}, .mass = 60.f, .linearDrag = 5.f});
        world.CreateCollider(
            {.shape = Shape::Capsule(0.3f, 1.8f), .body = player, .friction = 0.f});
        for (int i = 0; i < 20; ++i) {
            Vec3 p = i < 8 ? b + Vec3(-0.15f + 0.1f * (i % 4), 0.3f + 0.15f * i, 0.f)
                           : Vec3(random(-1.8f, 0.f), random(0.3f, 1.5f), random(-1.8f, 1.8f));
            BodyId item = world.CreateBody({.position = p, .mass = 0.2f});
            Shape s = i % 2 ? Shape::Sphere(0.06f) : Shape::Box({0.06f, 0.05f, 0.07f});
            world.CreateCollider({.shape = s, .body = item});
            items.push_back(item);
        }
    }

    /// What the game does before each step: the player walks on a slowly turning heading, as
    /// the controller does (an impulse while slower than 8 units/s).
    void Drive(World& world) {
        float heading = 0.013f * static_cast<float>(step++);
        Vec3 dir{std::sin(heading), 0.f, std::cos(heading)};
        Vec3 v = world.GetLinearVelocity(player);
        if (glm::dot(v, v) < 64.f) world.AddImpulse(player, dir * 8.f * world.GetMass(player));
    }
};

}  // namespace engine::physics::test
