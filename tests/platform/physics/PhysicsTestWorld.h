#pragma once
// Small worlds for the physics tests: a floor, walls, bodies with one collider, and stepping
// for a while at the game's fixed step.

#include <functional>

#include "platform/physics/NarrowPhase.h"
#include "platform/physics/Physics.h"

namespace engine::physics::test {

inline constexpr float kDt = 0.02f;

/// A body with one collider on it.
struct SimpleBody {
    BodyId body;
    ColliderId collider;
};

/// A world plus the helpers the tests share.
struct TestWorld {
    World world;

    explicit TestWorld(const WorldSettings& settings = {}) : world(settings) {}

    /// Body-less static box centred at `center`.
    ColliderId AddBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat(1, 0, 0, 0)) {
        return world.CreateCollider({.shape = Shape::Box(halfExtents), .pose = {center, rotation}});
    }
    /// A 20 x 20 floor whose top face is at y = top; `thickness` is the full thickness.
    ColliderId AddFloor(float top = 0.f, float thickness = 0.2f) {
        return AddBox({0.f, top - 0.5f * thickness, 0.f}, {10.f, 0.5f * thickness, 10.f});
    }
    /// A body carrying `shape` at its origin.
    SimpleBody AddBody(const Shape& shape, Vec3 position, BodyDesc desc = {}) {
        desc.position = position;
        BodyId body = world.CreateBody(desc);
        ColliderId collider = world.CreateCollider({.shape = shape, .body = body});
        return {body, collider};
    }
    /// Steps for `seconds`; `each` runs before every step.
    void Run(float seconds, const std::function<void()>& each = {}) {
        int steps = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < steps; ++i) {
            if (each) each();
            world.Step(kDt);
        }
    }
    Vec3 Position(BodyId body) const { return world.GetPose(body).position; }
    /// Gap between two colliders where they are now (negative: overlap).
    float Gap(ColliderId a, ColliderId b) const {
        PlacedShape pa = Place(world.GetColliderShape(a), world.GetColliderWorldPose(a));
        PlacedShape pb = Place(world.GetColliderShape(b), world.GetColliderWorldPose(b));
        return ComputeSeparation(pa, pb).distance;
    }
};

/// Lowest point of a shape standing upright at `center` (for rest-height checks).
inline float BottomOf(const Shape& shape, Vec3 center) {
    switch (shape.type) {
        case ShapeType::Box:
            return center.y - shape.halfExtents.y;
        case ShapeType::Sphere:
            return center.y - shape.radius;
        case ShapeType::Capsule:
            return center.y - 0.5f * shape.height;
    }
    return center.y;
}

}  // namespace engine::physics::test
