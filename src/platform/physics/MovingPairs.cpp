/*
 * Finds overlapping pairs by sweeping boxes in order of their low x edge, keeping those still open
 * in two lists, actors and others. Begin, Add and Sort must run in that order before a query,
 * since both queries rely on the sorted entries.
 */
#include "platform/physics/MovingPairs.h"

#include <algorithm>

namespace engine::physics {

void MovingSweep::Begin(size_t slots) {
    entries_.clear();
    entryOfSlot_.assign(slots, -1);
}

void MovingSweep::Add(uint32_t slot, const Aabb& grownBox, bool canAct) {
    entries_.push_back({grownBox, slot, canAct});
}

void MovingSweep::Sort() {
    // With nobody to act there are no pairs: leave the entries unsorted (a settled room).
    if (std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.canAct; })) {
        // With no entries, and every slot still at -1 from Begin, both queries find nothing.
        entries_.clear();
        return;
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.box.min.x != b.box.min.x ? a.box.min.x < b.box.min.x : a.slot < b.slot;
    });
    for (size_t i = 0; i < entries_.size(); ++i)
        entryOfSlot_[entries_[i].slot] = static_cast<int32_t>(i);
}

void MovingSweep::PairsWithAnActor(std::vector<std::pair<uint32_t, uint32_t>>& out) {
    out.clear();
    openActors_.clear();
    openOthers_.clear();
    auto closeBefore = [&](std::vector<uint32_t>& open, float x) {
        // Strictly less, so boxes that merely touch on x stay open, as Overlaps counts them.
        std::erase_if(open, [&](uint32_t i) { return entries_[i].box.max.x < x; });
    };
    auto pairWith = [&](const std::vector<uint32_t>& open, uint32_t i) {
        const Entry& e = entries_[i];
        for (uint32_t j : open) {
            const Entry& o = entries_[j];
            if (!o.box.Overlaps(e.box)) continue;
            out.emplace_back(std::min(e.slot, o.slot), std::max(e.slot, o.slot));
        }
    };
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        closeBefore(openActors_, e.box.min.x);
        closeBefore(openOthers_, e.box.min.x);
        pairWith(openActors_, i);
        // Two non-actors are never tested against each other. Entry i joins a list only
        // afterwards, so it cannot meet itself.
        if (e.canAct) pairWith(openOthers_, i);
        (e.canAct ? openActors_ : openOthers_).push_back(i);
    }
    // The sweep emits pairs in x order; this restores slot order.
    std::sort(out.begin(), out.end());
}

}  // namespace engine::physics
