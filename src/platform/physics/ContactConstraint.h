#pragma once
// The contact solver's data: the moving bodies of one step and the contacts between shapes.
// Bodies never spin, so a contact needs no lever arms: one normal, one gap and the impulses.

#include <cstdint>

#include "platform/math/Math.h"

namespace engine::physics {

/// A body that can move during this step (an awake dynamic body or a kinematic one).
struct SolverBody {
    uint32_t body = 0;  ///< body slot
    Vec3 velocity{0.f};
    Vec3 moved{0.f};      ///< displacement since the start of the step
    float invMass = 0.f;  ///< 0 for kinematic bodies
    bool gravity = false;
};

/// One contact between two colliders; A or B may be immovable (solver index -1).
struct ContactConstraint {
    uint32_t colliderA = 0;  ///< slots; A < B, which is also the warm-start key
    uint32_t colliderB = 0;
    int32_t solverA = -1;  ///< index into the step's solver bodies, or -1
    int32_t solverB = -1;
    Vec3 normal{0.f, 1.f, 0.f};  ///< from A to B
    float separation = 0.f;      ///< gap at the start of the step (negative: overlap)
    float friction = 0.f;
    float restitution = 0.f;
    float normalMass = 0.f;
    float approachSpeed = 0.f;  ///< normal relative velocity at the start (for bounce)
    float normalImpulse = 0.f;  ///< accumulated, per sub-step
    Vec3 tangentImpulse{0.f};   ///< accumulated friction impulse, per sub-step
    float maxNormalImpulse = 0.f;
};

}  // namespace engine::physics
