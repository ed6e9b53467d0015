#pragma once
// How to make a rigid body. Set only what differs from the defaults:
//
//   BodyId crate = world.CreateBody({.position = {0, 2, 0}, .mass = 2.f});
//
// Bodies never spin: every body keeps the rotation it is given (by the desc, SetPose or
// MoveKinematic). The game's bodies are the player, who turns only by the look control, and
// small carried objects that need to fall, slide and settle, not to tumble.

#include <cstdint>

#include "platform/math/Math.h"

namespace engine::physics {

enum class BodyType {
    Static,     ///< never moves by itself; its colliders are world geometry
    Kinematic,  ///< moved by the game (MoveKinematic or a set velocity); pushes dynamic bodies
    Dynamic,    ///< moved by gravity, drag, impulses and contacts
};

/// Settings of a new body.
struct BodyDesc {
    BodyType type = BodyType::Dynamic;
    Vec3 position{0.f};                 ///< world position (units)
    Quat rotation{1.f, 0.f, 0.f, 0.f};  ///< world rotation; normalised on creation
    float mass = 1.f;                   ///< kg, dynamic bodies only; positive and finite
    float linearDrag = 0.f;             ///< 1/s; v <- v / (1 + drag * dt) once per step
    bool useGravity = true;             ///< dynamic bodies only
    bool enabled = true;                ///< a disabled body and its colliders take no part
    uint64_t userData = 0;              ///< the caller's own value, handed back by queries
};

}  // namespace engine::physics
