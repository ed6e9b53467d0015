#pragma once
// Settings of a physics World, fixed at its creation.

#include "platform/math/Math.h"

namespace engine::physics {

/// World-wide constants. The defaults are the game's.
struct WorldSettings {
    Vec3 gravity{0.f, -9.81f, 0.f};  ///< units/s^2
    int substeps = 4;                ///< solver sub-steps per Step; more is stiffer and slower
    bool allowSleep = true;          ///< let slow bodies fall asleep on their own
    float sleepSpeed = 0.05f;        ///< units/s; a body slower than this is resting
    float timeToSleep = 0.5f;        ///< seconds of rest before a body falls asleep
    /// Contact pairs solved in one step, far above a scene's needs; a pile of bodies beyond it
    /// (thousands overlapping) has the rest ignored, with a warning, instead of eating memory.
    int maxContactPairs = 65536;
};

}  // namespace engine::physics
