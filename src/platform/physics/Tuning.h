#pragma once
// Tolerances and stiffness of the contact solver, in world units (the house is built in
// metres) and seconds.

namespace engine::physics {

/// Overlap that contacts tolerate without pushing; keeps resting contacts steady.
inline constexpr float kLinearSlop = 0.005f;
/// Shapes closer than this (plus what the bodies may travel in the step) get a contact.
inline constexpr float kSpeculativeDistance = 4.f * kLinearSlop;
/// Fastest speed at which overlapping shapes are pushed apart (units/s).
inline constexpr float kMaxPushSpeed = 3.f;
/// Stiffness and damping of the soft push-out of overlapping shapes.
inline constexpr float kContactHertz = 30.f;
inline constexpr float kContactDampingRatio = 10.f;
/// Approach speed below which restitution does not bounce (units/s).
inline constexpr float kRestitutionThreshold = 1.f;

}  // namespace engine::physics
