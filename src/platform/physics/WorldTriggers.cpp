// Trigger overlaps after each step and the enter/exit events they make.
//
// A pair is a trigger and an enabled non-trigger collider on a dynamic or kinematic body
// (not the trigger's own body). Static geometry never enters a trigger. A pair that ends
// because either collider (or its body) was disabled or destroyed is forgotten without an
// exit event; if the collider comes back while still inside, it enters afresh.

#include <algorithm>

#include "platform/physics/NarrowPhase.h"
#include "platform/physics/WorldState.h"

namespace engine::physics {
namespace {

bool Inside(const ColliderRecord& trigger, const ColliderRecord& other) {
    return trigger.bounds.Overlaps(other.bounds) &&
           ComputeSeparation(trigger.placed, other.placed, 0.f).distance < 0.f;
}

bool PairBefore(const TriggerPair& a, const TriggerPair& b) {
    if (a.trigger.index != b.trigger.index) return a.trigger.index < b.trigger.index;
    return a.other.index < b.other.index;
}

TriggerEvent MakeEvent(const WorldState& w, const TriggerPair& p, TriggerEventType type) {
    return {p.trigger, p.other, type, w.colliders.At(p.trigger.index)->userData,
            w.colliders.At(p.other.index)->userData};
}

}  // namespace

void UpdateTriggers(WorldState& w) {
    w.newPairs.clear();
    const auto& moving = w.movingColliders;
    for (uint32_t ic : moving) {
        const ColliderRecord& c = *w.colliders.At(ic);
        if (c.isTrigger || !IsActive(w, c)) continue;
        w.candidates.clear();
        w.triggerTree.Query(c.bounds, [&](uint32_t item) { w.candidates.push_back(item); });
        for (uint32_t it : w.candidates) {
            const ColliderRecord& t = *w.colliders.At(it);
            if (IsActive(w, t) && Inside(t, c))
                w.newPairs.push_back({IdOfCollider(w, it), IdOfCollider(w, ic)});
        }
    }
    for (uint32_t it : moving) {
        const ColliderRecord& t = *w.colliders.At(it);
        if (!t.isTrigger || !IsActive(w, t)) continue;
        for (uint32_t ic : moving) {
            const ColliderRecord& c = *w.colliders.At(ic);
            if (c.isTrigger || c.body == t.body || !IsActive(w, c)) continue;
            if (Inside(t, c)) w.newPairs.push_back({IdOfCollider(w, it), IdOfCollider(w, ic)});
        }
    }
    std::sort(w.newPairs.begin(), w.newPairs.end(), PairBefore);

    // Exits first, so a collider moving from one trigger into the next leaves before it enters.
    const auto& before = w.triggerPairs;
    const auto& after = w.newPairs;
    w.events.clear();
    size_t i = 0, j = 0;
    while (i < before.size()) {
        while (j < after.size() && PairBefore(after[j], before[i]))
            ++j;
        bool kept = j < after.size() && !PairBefore(before[i], after[j]);
        if (!kept) w.events.push_back(MakeEvent(w, before[i], TriggerEventType::Exit));
        ++i;
    }
    i = 0;
    for (const TriggerPair& p : after) {
        while (i < before.size() && PairBefore(before[i], p))
            ++i;
        bool existed = i < before.size() && !PairBefore(p, before[i]);
        if (!existed) w.events.push_back(MakeEvent(w, p, TriggerEventType::Enter));
    }
    w.triggerPairs.swap(w.newPairs);
}

}  // namespace engine::physics
