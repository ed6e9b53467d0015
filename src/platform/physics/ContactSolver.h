#pragma once
// Sequential-impulse contact solver with soft push-out and speculative gaps. Each step runs
// the same contacts through several sub-steps:
//
//   PrepareContacts(contacts, bodies);
//   for each sub-step: gravity; WarmStartContacts; SolveContacts(useBias = true);
//                      move bodies; SolveContacts(useBias = false);   // relax
//   ApplyRestitution(contacts, bodies);
//
// A contact whose shapes are still apart lets them close the gap within the sub-step and no
// more: as the gap is measured along a separating plane, no body can pass through another.
// Overlap is pushed out softly (a damped spring, capped at kMaxPushSpeed) and the relax pass
// takes the push's velocity away again, so resting stacks do not jitter or pop.

#include <vector>

#include "platform/physics/ContactConstraint.h"

namespace engine::physics {

/// Spring terms of a soft constraint for one sub-step.
struct Softness {
    float biasRate = 0.f;
    float massScale = 1.f;
    float impulseScale = 0.f;
};

/// A damped spring of `hertz` and `dampingRatio` over a sub-step of h seconds.
Softness MakeSoftness(float hertz, float dampingRatio, float h);
/// Computes effective masses and approach speeds; keeps the warm-start impulses.
void PrepareContacts(std::vector<ContactConstraint>& contacts,
                     const std::vector<SolverBody>& bodies);
/// Applies the accumulated impulses again at the start of a sub-step.
void WarmStartContacts(const std::vector<ContactConstraint>& contacts,
                       std::vector<SolverBody>& bodies);
/// One pass over all contacts: friction, then non-penetration.
void SolveContacts(std::vector<ContactConstraint>& contacts, std::vector<SolverBody>& bodies,
                   float invH, const Softness& softness, bool useBias);
/// Bounces contacts with restitution that closed faster than kRestitutionThreshold.
void ApplyRestitution(std::vector<ContactConstraint>& contacts, std::vector<SolverBody>& bodies);

}  // namespace engine::physics
