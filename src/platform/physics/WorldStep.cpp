// One fixed step of the world: start velocities, wake-ups, contacts, the sub-stepped solver,
// then the new poses and sleep.

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/physics/ContactSolver.h"
#include "platform/physics/NarrowPhase.h"
#include "platform/physics/SeamWelding.h"
#include "platform/physics/Tuning.h"
#include "platform/physics/WorldState.h"

namespace engine::physics {
namespace {

bool IsAwakeDynamic(const BodyRecord& b) {
    return b.type == BodyType::Dynamic && !b.sleeping;
}

void WakeBody(BodyRecord& b) {
    b.sleeping = false;
    b.restTime = 0.f;
}

// Drag, kinematic targets, and how fast each body may travel this step.
void StartVelocities(WorldState& w, float dt) {
    // The most speed gravity can add in one step. It only widens the search distances here; the
    // velocity itself gets gravity in Solve.
    float gravityStep = glm::length(w.settings.gravity) * dt;
    uint32_t capacity = w.bodies.Capacity();
    // Static, sleeping and disabled bodies keep 0, so they add nothing to the contact margins.
    w.speedOfBody.assign(capacity, 0.f);
    for (uint32_t i = 0; i < capacity; ++i) {
        BodyRecord* b = w.bodies.At(i);
        if (!b || !b->enabled || b->type == BodyType::Static) continue;
        if (b->type == BodyType::Kinematic) {
            // The velocity that covers the gap in exactly one step: 0.1 units with dt 0.02 gives 5
            // units/s, which contacts then pass on to dynamic bodies. Without a target, the
            // velocity set earlier stays in force.
            if (b->hasKinematicTarget)
                b->velocity = (b->kinematicTarget.position - b->pose.position) / dt;
            w.speedOfBody[i] = glm::length(b->velocity);
        } else if (!b->sleeping) {
            // Dividing rather than subtracting means strong drag can slow a body but never reverse
            // it. With drag 5 and dt 0.02, a speed of 10 becomes 10 / 1.1, about 9.09.
            b->velocity /= 1.f + b->drag * dt;
            w.speedOfBody[i] = glm::length(b->velocity) + (b->useGravity ? gravityStep : 0.f);
        }
    }
}

// How far past its box a moving collider may reach this step, for the broad phase: its travel,
// the contact distance and a little slack, so that the sweep never misses a pair that the exact
// test after it would take.
float SweepReach(float speed, float dt) {
    constexpr float kSweepSlack = 1e-3f;
    return speed * dt + kSpeculativeDistance + kSweepSlack;
}

// A sleeping body that a moving body (or kinematic one) reaches this step wakes up first, so
// that it takes part in this step's contacts. Pairs are taken in the order of the moving list
// (by the lower position, then the higher), and a body woken on the way can wake a sleeper of
// a pair further on, as one pass over every pair in that order would.
void WakeTouchedSleepers(WorldState& w, float dt) {
    const auto& moving = w.movingColliders;
    float gravityStep = glm::length(w.settings.gravity) * dt;
    w.sweep.Begin(moving.size());
    for (uint32_t slot = 0; slot < moving.size(); ++slot) {
        const ColliderRecord& c = *w.colliders.At(moving[slot]);
        if (c.isTrigger || !IsActive(w, c)) continue;
        const BodyRecord& b = *w.bodies.At(c.body);
        // A sleeper that wakes moves at most as fast as one step of gravity makes it.
        float speed = b.sleeping ? gravityStep : w.speedOfBody[c.body];
        w.sweep.Add(slot, c.bounds.Expanded(SweepReach(speed, dt)), !b.sleeping);
    }
    w.sweep.Sort();
    w.sweep.PairsWithAnActor(w.movingPairs);
    if (w.movingPairs.empty()) return;  // nothing moves near a sleeper

    auto& later = w.laterPairs;  // a min-heap of pairs between two sleepers, one now awake
    later.clear();
    auto laterFirst = [](const auto& x, const auto& y) { return x > y; };
    size_t next = 0;
    std::pair<uint32_t, uint32_t> done{0, 0};
    bool any = false;
    for (;;) {
        std::pair<uint32_t, uint32_t> pair;
        bool fromList = next < w.movingPairs.size();
        if (!fromList && later.empty()) break;
        if (fromList && (later.empty() || w.movingPairs[next] <= later.front())) {
            pair = w.movingPairs[next++];
        } else {
            std::pop_heap(later.begin(), later.end(), laterFirst);
            pair = later.back();
            later.pop_back();
        }
        if (any && pair == done) continue;  // found twice
        done = pair;
        any = true;
        const ColliderRecord& a = *w.colliders.At(moving[pair.first]);
        const ColliderRecord& b = *w.colliders.At(moving[pair.second]);
        if (b.body == a.body) continue;
        BodyRecord& ba = *w.bodies.At(a.body);
        BodyRecord& bb = *w.bodies.At(b.body);
        bool aSleeps = ba.sleeping, bSleeps = bb.sleeping;
        if (aSleeps == bSleeps) continue;
        uint32_t mover = aSleeps ? b.body : a.body;
        BodyRecord& sleeper = aSleeps ? ba : bb;
        float speed = w.speedOfBody[mover];
        if (speed <= w.settings.sleepSpeed) continue;
        float margin = speed * dt + kSpeculativeDistance;
        if (!a.bounds.Expanded(margin).Overlaps(b.bounds)) continue;
        if (ComputeSeparation(a.placed, b.placed, margin).distance >= margin) continue;
        WakeBody(sleeper);
        w.speedOfBody[aSleeps ? a.body : b.body] = sleeper.useGravity ? gravityStep : 0.f;
        uint32_t woken = aSleeps ? pair.first : pair.second;
        w.sweep.Neighbours(woken, [&](uint32_t other) {
            std::pair<uint32_t, uint32_t> q{std::min(woken, other), std::max(woken, other)};
            const ColliderRecord& o = *w.colliders.At(moving[other]);
            if (q > pair && w.bodies.At(o.body)->sleeping) {
                later.push_back(q);
                std::push_heap(later.begin(), later.end(), laterFirst);
            }
        });
    }
}

// Must follow the wake-ups, since a body still asleep gets no solver entry. Solver entries are
// packed, and solverOfBody maps a body slot to its entry, or to -1 for bodies the solver does not
// move.
void GatherSolverBodies(WorldState& w) {
    w.solverBodies.clear();
    w.solverOfBody.assign(w.bodies.Capacity(), -1);
    for (uint32_t i = 0; i < w.bodies.Capacity(); ++i) {
        BodyRecord* b = w.bodies.At(i);
        if (!b || !b->enabled || b->type == BodyType::Static) continue;
        if (b->type == BodyType::Dynamic && b->sleeping) continue;
        w.solverOfBody[i] = static_cast<int32_t>(w.solverBodies.size());
        SolverBody s;
        s.body = i;
        s.velocity = b->velocity;
        s.invMass = b->invMass;
        s.gravity = b->type == BodyType::Dynamic && b->useGravity;
        w.solverBodies.push_back(s);
    }
}

int32_t SolverIndex(const WorldState& w, const ColliderRecord& c) {
    return c.body == kNoBody ? -1 : w.solverOfBody[c.body];
}

void AddContact(WorldState& w, uint32_t first, uint32_t second, float margin) {
    // The lower slot is always A, whichever way the pair was found, so a pair has the same key in
    // every step and its old impulses can be matched.
    uint32_t ia = std::min(first, second), ib = std::max(first, second);
    const ColliderRecord& a = *w.colliders.At(ia);
    const ColliderRecord& b = *w.colliders.At(ib);
    Separation sep = ComputeSeparation(a.placed, b.placed, margin);
    // The negated form also drops a NaN distance.
    if (!(sep.distance < margin)) return;
    // A negative setting counts as 0; cast directly to size_t it would become a huge limit.
    if (w.newContacts.size() >= static_cast<size_t>(std::max(0, w.settings.maxContactPairs))) {
        w.contactsCappedNow = true;
        return;
    }
    ContactConstraint c;
    c.colliderA = ia;
    c.colliderB = ib;
    c.solverA = SolverIndex(w, a);
    c.solverB = SolverIndex(w, b);
    c.normal = sep.normal;
    c.separation = sep.distance;
    // The geometric mean lets one frictionless surface make the whole contact slide: 0.9 with 0.4
    // gives 0.6, anything with 0 gives 0. For bounce, the livelier of the two wins.
    c.friction = std::sqrt(a.friction * b.friction);
    c.restitution = std::max(a.restitution, b.restitution);
    w.newContacts.push_back(c);
}

// Contacts of awake dynamic bodies with the world, with kinematic bodies and with each other,
// for every pair of shapes that may meet during this step, in the order of the moving list.
void FindContacts(WorldState& w, float dt) {
    w.newContacts.clear();
    w.contactsCappedNow = false;
    const auto& moving = w.movingColliders;
    // Pairs among the moving colliders from the broad phase: those with an awake dynamic side.
    w.sweep.Begin(moving.size());
    for (uint32_t slot = 0; slot < moving.size(); ++slot) {
        const ColliderRecord& c = *w.colliders.At(moving[slot]);
        if (c.isTrigger || !IsActive(w, c)) continue;
        w.sweep.Add(slot, c.bounds.Expanded(SweepReach(w.speedOfBody[c.body], dt)),
                    IsAwakeDynamic(*w.bodies.At(c.body)));
    }
    w.sweep.Sort();
    w.sweep.PairsWithAnActor(w.movingPairs);
    size_t pair = 0;
    for (uint32_t ia = 0; ia < moving.size(); ++ia) {
        const ColliderRecord& a = *w.colliders.At(moving[ia]);
        if (a.isTrigger || !IsActive(w, a)) continue;
        const BodyRecord& ba = *w.bodies.At(a.body);
        bool aDynamic = IsAwakeDynamic(ba);
        float travelA = w.speedOfBody[a.body] * dt;
        if (aDynamic) {
            float margin = travelA + kSpeculativeDistance;
            w.candidates.clear();
            w.staticTree.Query(a.bounds.Expanded(margin),
                               [&](uint32_t item) { w.candidates.push_back(item); });
            size_t first = w.newContacts.size();
            for (uint32_t s : w.candidates) {
                if (IsActive(w, *w.colliders.At(s))) AddContact(w, moving[ia], s, margin);
            }
            if (w.newContacts.size() - first >= 2) {
                w.staticContacts.clear();
                for (size_t i = first; i < w.newContacts.size(); ++i) {
                    ContactConstraint& c = w.newContacts[i];
                    bool otherIsA = c.colliderB == moving[ia];
                    uint32_t other = otherIsA ? c.colliderA : c.colliderB;
                    w.staticContacts.push_back({&c, &w.colliders.At(other)->placed, otherIsA});
                }
                WeldSeams(a.placed, w.staticContacts);
            }
        }
        for (; pair < w.movingPairs.size() && w.movingPairs[pair].first == ia; ++pair) {
            uint32_t ib = w.movingPairs[pair].second;
            const ColliderRecord& b = *w.colliders.At(moving[ib]);
            if (b.body == a.body) continue;
            const BodyRecord& bb = *w.bodies.At(b.body);
            if (!aDynamic && !IsAwakeDynamic(bb)) continue;
            if (ba.type == BodyType::Kinematic && bb.type == BodyType::Kinematic) continue;
            float margin = travelA + w.speedOfBody[b.body] * dt + kSpeculativeDistance;
            if (!a.bounds.Expanded(margin).Overlaps(b.bounds)) continue;
            AddContact(w, moving[ia], moving[ib], margin);
        }
    }
    auto byPair = [](const ContactConstraint& x, const ContactConstraint& y) {
        return x.colliderA != y.colliderA ? x.colliderA < y.colliderA : x.colliderB < y.colliderB;
    };
    // Said once when it starts, not every step while it lasts.
    if (w.contactsCappedNow && !w.contactsCapped) {
        log::Warning("physics: more than " + std::to_string(w.settings.maxContactPairs) +
                     " contact pairs in one step; the rest are ignored");
    }
    w.contactsCapped = w.contactsCappedNow;
    std::sort(w.newContacts.begin(), w.newContacts.end(), byPair);
    // Warm start: carry the impulses of pairs that were touching last step.
    size_t old = 0;
    for (ContactConstraint& c : w.newContacts) {
        while (old < w.contacts.size() && byPair(w.contacts[old], c))
            ++old;
        if (old < w.contacts.size() && !byPair(c, w.contacts[old])) {
            c.normalImpulse = w.contacts[old].normalImpulse;
            c.tangentImpulse = w.contacts[old].tangentImpulse;
        }
    }
}

void Solve(WorldState& w, float dt) {
    int substeps = w.settings.substeps;
    float h = dt / static_cast<float>(substeps);
    float invH = 1.f / h;
    // Contact stiffness is capped at a quarter of the sub-step rate. With dt 0.02 and 4 sub-steps,
    // h is 0.005, the rate 200 per second and the cap 50 Hz.
    Softness soft = MakeSoftness(std::min(kContactHertz, 0.25f * invH), kContactDampingRatio, h);
    Vec3 gravityKick = w.settings.gravity * h;
    PrepareContacts(w.newContacts, w.solverBodies);
    // The order matters: gravity comes first so the contacts can cancel it before the bodies move,
    // and a second solve, with the last argument off, corrects the velocities after the move.
    for (int s = 0; s < substeps; ++s) {
        for (SolverBody& b : w.solverBodies)
            if (b.gravity) b.velocity += gravityKick;
        WarmStartContacts(w.newContacts, w.solverBodies);
        SolveContacts(w.newContacts, w.solverBodies, invH, soft, true);
        // Poses stay untouched during the solve; the travel piles up in `moved`, and FinishBodies
        // applies it once.
        for (SolverBody& b : w.solverBodies)
            b.moved += b.velocity * h;
        SolveContacts(w.newContacts, w.solverBodies, invH, soft, false);
    }
    ApplyRestitution(w.newContacts, w.solverBodies);
    // Stores this step's impulses for the next warm start. The swap also leaves the old buffer to
    // be cleared and reused.
    w.contacts.swap(w.newContacts);
}

void FinishBodies(WorldState& w, float dt) {
    for (const SolverBody& s : w.solverBodies) {
        BodyRecord& b = *w.bodies.At(s.body);
        Vec3 position = b.pose.position + s.moved;
        Quat rotation = b.pose.rotation;
        Vec3 velocity = s.velocity;
        // Landing on the target itself avoids the rounding error of the summed sub-steps and
        // applies the rotation, which the solver does not handle.
        if (b.type == BodyType::Kinematic && b.hasKinematicTarget) {
            position = b.kinematicTarget.position;
            rotation = b.kinematicTarget.rotation;
            velocity = Vec3(0.f);  // a kinematic body moves by a target only in that step
            b.hasKinematicTarget = false;
        }
        // Checked before anything is written, so the body keeps its last good pose and its
        // colliders stay where they were.
        if (!IsFinite(position) || !IsFinite(velocity)) {
            StopNonFinite(w, s.body, "position or velocity during a step");
            continue;
        }
        bool moved = position != b.pose.position || rotation != b.pose.rotation;
        b.pose.position = position;
        b.pose.rotation = rotation;
        b.velocity = velocity;
        if (b.type == BodyType::Dynamic) {
            // Rest must be unbroken: one faster step resets the count. With the defaults and dt
            // 0.02, a body falls asleep after about 25 slow steps.
            b.restTime = glm::length(velocity) < w.settings.sleepSpeed ? b.restTime + dt : 0.f;
            if (w.settings.allowSleep && b.restTime >= w.settings.timeToSleep) {
                b.sleeping = true;
                // Clears the last crawl, so the body does not resume it on waking.
                b.velocity = Vec3(0.f);
            }
        }
        // Runs after the pose is stored, because the colliders are placed from it; bodies that
        // stayed put skip the work.
        if (moved) PlaceBodyColliders(w, s.body);
    }
}

}  // namespace

// Each stage feeds the next: speeds decide which sleepers wake, the awake set fixes the solver
// indices, contacts store those indices, and the solved travel becomes the new poses. Colliders
// are placed again only at the end, so contact finding sees the poses from the start of the step.
void Simulate(WorldState& w, float dt) {
    StartVelocities(w, dt);
    WakeTouchedSleepers(w, dt);
    GatherSolverBodies(w);
    FindContacts(w, dt);
    Solve(w, dt);
    FinishBodies(w, dt);
}

}  // namespace engine::physics
