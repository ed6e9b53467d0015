/*
 * Works through the contacts one at a time, changing the velocities of both bodies at once, so
 * each contact sees what the ones before it did. Impulses build up inside the contacts and are
 * clamped as totals, which lets a later pass take back part of what an earlier one gave.
 * PrepareContacts must come first, as it fills the masses and approach speeds the other steps
 * read. Of a body only the velocity is written here; the caller has to advance `moved` between
 * passes, or the gaps go stale.
 */
#include "platform/physics/ContactSolver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/Tuning.h"

namespace engine::physics {
namespace {

// Velocity, displacement and inverse mass of one side of a contact; immovable sides read zero.
struct Side {
    SolverBody* body;
    Vec3 Velocity() const { return body ? body->velocity : Vec3(0.f); }
    Vec3 Moved() const { return body ? body->moved : Vec3(0.f); }
    float InvMass() const { return body ? body->invMass : 0.f; }
};

Side SideOf(std::vector<SolverBody>& bodies, int32_t index) {
    return {index >= 0 ? &bodies[index] : nullptr};
}

// Applies impulse p to B and -p to A.
void Apply(Side a, Side b, Vec3 p) {
    if (a.body) a.body->velocity -= a.body->invMass * p;
    if (b.body) b.body->velocity += b.body->invMass * p;
}

}  // namespace

Softness MakeSoftness(float hertz, float dampingRatio, float h) {
    // Zero hertz means a rigid contact: no push-out rate, full mass, no impulse bled off.
    if (hertz <= 0.f) return {0.f, 1.f, 0.f};
    float omega = 2.f * std::numbers::pi_v<float> * hertz;
    float a1 = 2.f * dampingRatio + h * omega;
    float a2 = h * omega * a1;
    float a3 = 1.f / (1.f + a2);
    // The two scales add up to 1. With 30 Hz, ratio 1 and h = 0.005: omega 188.5, a1 2.94, a2
    // 2.77, so the rate is about 64, massScale 0.735 and impulseScale 0.265.
    return {omega / a1, a2 * a3, a3};
}

void PrepareContacts(std::vector<ContactConstraint>& contacts,
                     const std::vector<SolverBody>& bodies) {
    for (ContactConstraint& c : contacts) {
        float invA = c.solverA >= 0 ? bodies[c.solverA].invMass : 0.f;
        float invB = c.solverB >= 0 ? bodies[c.solverB].invMass : 0.f;
        float sum = invA + invB;
        // Stays 0 when neither side can be moved by an impulse; the later passes skip such
        // contacts by this value.
        c.normalMass = sum > 0.f ? 1.f / sum : 0.f;
        Vec3 vA = c.solverA >= 0 ? bodies[c.solverA].velocity : Vec3(0.f);
        Vec3 vB = c.solverB >= 0 ? bodies[c.solverB].velocity : Vec3(0.f);
        // Negative while the shapes approach, since the normal runs from A to B. It must be read
        // before the sub-steps change the velocities.
        c.approachSpeed = glm::dot(vB - vA, c.normal);
        c.maxNormalImpulse = 0.f;
        // Friction kept from the last step must lie in this step's contact plane.
        c.tangentImpulse -= c.normal * glm::dot(c.tangentImpulse, c.normal);
    }
}

void WarmStartContacts(const std::vector<ContactConstraint>& contacts,
                       std::vector<SolverBody>& bodies) {
    for (const ContactConstraint& c : contacts) {
        Apply(SideOf(bodies, c.solverA), SideOf(bodies, c.solverB),
              c.normal * c.normalImpulse + c.tangentImpulse);
    }
}

void SolveContacts(std::vector<ContactConstraint>& contacts, std::vector<SolverBody>& bodies,
                   float invH, const Softness& softness, bool useBias) {
    for (ContactConstraint& c : contacts) {
        Side a = SideOf(bodies, c.solverA), b = SideOf(bodies, c.solverB);
        if (c.normalMass == 0.f) continue;

        // Friction: one impulse in the contact plane, limited to a disc.
        Vec3 rel = b.Velocity() - a.Velocity();
        Vec3 slide = rel - c.normal * glm::dot(rel, c.normal);
        Vec3 total = c.tangentImpulse - slide * c.normalMass;
        // Friction runs before the normal part, so its limit comes from the normal impulse
        // accumulated so far. With a limit of 0 the scaling below still divides by a non-zero
        // length, as len2 is then above 0.
        float limit = c.friction * c.normalImpulse;
        float len2 = glm::dot(total, total);
        if (len2 > limit * limit) total *= limit / std::sqrt(len2);
        Apply(a, b, total - c.tangentImpulse);
        c.tangentImpulse = total;

        // Non-penetration, with the gap as it stands after this step's movement so far.
        float gap = c.separation + glm::dot(b.Moved() - a.Moved(), c.normal);
        float vn = glm::dot(b.Velocity() - a.Velocity(), c.normal);
        float bias = 0.f, massScale = 1.f, impulseScale = 0.f;
        if (gap > 0.f) {
            // With a gap of 0.01 and invH 200 the bias is 2: an approach at 3 is slowed to 2,
            // which just closes the gap in one sub-step, while an approach at 1 needs no impulse.
            bias = gap * invH;  // may close the gap, not more
        } else if (useBias && gap < -kLinearSlop) {
            bias = std::max(softness.biasRate * (gap + kLinearSlop), -kMaxPushSpeed);
            massScale = softness.massScale;
            impulseScale = softness.impulseScale;
        }
        float impulse = -c.normalMass * massScale * (vn + bias) - impulseScale * c.normalImpulse;
        // Clamping the total, not the increment, keeps the contact from pulling yet allows a
        // negative correction.
        float accumulated = std::max(c.normalImpulse + impulse, 0.f);
        Apply(a, b, c.normal * (accumulated - c.normalImpulse));
        c.normalImpulse = accumulated;
        c.maxNormalImpulse = std::max(c.maxNormalImpulse, accumulated);
    }
}

void ApplyRestitution(std::vector<ContactConstraint>& contacts, std::vector<SolverBody>& bodies) {
    for (ContactConstraint& c : contacts) {
        if (c.restitution == 0.f || c.normalMass == 0.f) continue;
        // A contact that never pushed in any pass was not really hit, so it gets no bounce.
        if (c.approachSpeed > -kRestitutionThreshold || c.maxNormalImpulse == 0.f) continue;
        Side a = SideOf(bodies, c.solverA), b = SideOf(bodies, c.solverB);
        float vn = glm::dot(b.Velocity() - a.Velocity(), c.normal);
        // Aims for a normal speed of -restitution * approachSpeed: an approach of -4 with
        // restitution 0.5 leaves at +2.
        float impulse = -c.normalMass * (vn + c.restitution * c.approachSpeed);
        float accumulated = std::max(c.normalImpulse + impulse, 0.f);
        Apply(a, b, c.normal * (accumulated - c.normalImpulse));
        c.normalImpulse = accumulated;
    }
}

}  // namespace engine::physics
