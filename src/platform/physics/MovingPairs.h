#pragma once
// Broad phase among the colliders of moving bodies: sweep and prune along x.
//
// Each collider gets a box grown by how far it may reach this step; the boxes are sorted by
// their low x edge and swept once, so the cost grows with n log n plus the pairs that really
// are near each other, and a pair is only looked at when one of its two sides can act (a
// settled pile of sleeping things costs its sort and nothing more). The pairs come out in the
// order of the moving-collider list, first by the lower position, then by the higher, so that
// the step that reads them does what a loop over every pair in that order would do.
//
//   sweep.Begin(moving.size());
//   sweep.Add(slot, grownBox, canAct);       // per active non-trigger moving collider
//   sweep.Sort();
//   sweep.PairsWithAnActor(pairs);           // (ia, ib), ia < ib, at least one side can act
//   sweep.Neighbours(ia, [&](uint32_t ib) { ... });  // boxes that overlap ia's

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Aabb.h"

namespace engine::physics {

/// One sweep over the moving colliders of a step.
class MovingSweep {
public:
    /// Starts a sweep over `slots` positions (the moving-collider list's).
    void Begin(size_t slots);
    /// Adds the collider at `slot` with its grown box; `canAct` marks the colliders a pair
    /// needs at least one of.
    void Add(uint32_t slot, const Aabb& grownBox, bool canAct);
    /// Sorts what was added; call before the queries.
    void Sort();

    /// Every pair (ia, ib) of overlapping grown boxes with ia < ib and canAct on either side,
    /// ascending by (ia, ib).
    void PairsWithAnActor(std::vector<std::pair<uint32_t, uint32_t>>& out);
    /// Calls fn(ib) for every other entry whose grown box overlaps that of `slot` (any order).
    template <class Fn>
    void Neighbours(uint32_t slot, Fn&& fn) const {
        int32_t self = slot < entryOfSlot_.size() ? entryOfSlot_[slot] : -1;
        if (self < 0) return;
        const Aabb& box = entries_[static_cast<size_t>(self)].box;
        for (const Entry& e : entries_) {
            if (e.box.min.x > box.max.x) break;  // sorted: nobody further on reaches back
            if (e.slot != slot && e.box.Overlaps(box)) fn(e.slot);
        }
    }

private:
    struct Entry {
        Aabb box;
        uint32_t slot;
        bool canAct;
    };

    std::vector<Entry> entries_;        ///< ascending by box.min.x, then slot
    std::vector<int32_t> entryOfSlot_;  ///< -1 for a slot not in the sweep
    std::vector<uint32_t> openActors_;  ///< scratch: entries still open on x
    std::vector<uint32_t> openOthers_;
};

}  // namespace engine::physics
