#pragma once
// Broad phase for the world's static geometry: a bounding-volume tree over item numbers
// (collider slots) and their boxes. Adding or removing items marks the tree for a rebuild on
// its next use (a scene load adds hundreds at once); moving one refits its branch, which is
// cheap and keeps a turning door in place.
//
//   tree.Insert(7, box);
//   tree.Query(area, [&](uint32_t item) { ... });
//   tree.CastRay(origin, dir, maxT, 0.f, [&](uint32_t item, float& maxT) { ... shrink maxT });
//
// Built by sorting on item numbers as tie-breaks, so the same calls give the same tree.

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"

namespace engine::physics {

/// Bounding-volume tree over static items.
class StaticTree {
public:
    /// Adds an item; `item` must not be in the tree already.
    void Insert(uint32_t item, const Aabb& box);
    /// Removes an item if present.
    void Remove(uint32_t item);
    /// Gives an item new bounds.
    void Update(uint32_t item, const Aabb& box);
    /// True when the item is in the tree.
    bool Contains(uint32_t item) const;
    /// Number of items.
    size_t Size() const { return entries_.size(); }

    /// Calls fn(item) for every item whose box overlaps `box`.
    template <class Fn>
    void Query(const Aabb& box, Fn&& fn) const;

    /// Calls fn(item, maxT) for every item whose box, grown by `inflate`, the ray
    /// origin + t * dir meets with t <= maxT, nearer branches first; fn may lower maxT.
    template <class Fn>
    void CastRay(Vec3 origin, Vec3 dir, float maxT, float inflate, Fn&& fn) const;

private:
    struct Node {
        Aabb box;
        int32_t left = -1;  ///< children; -1 for a leaf
        int32_t right = -1;
        int32_t parent = -1;
        int32_t first = 0;  ///< leaf: range in order_
        int32_t count = 0;
    };
    struct Entry {
        uint32_t item;
        Aabb box;
    };

    void EnsureBuilt() const;
    int32_t BuildRange(int32_t begin, int32_t end, int32_t parent) const;
    static bool RayHitsBox(const Aabb& box, Vec3 origin, Vec3 invDir, float maxT, float& tEnter);

    std::vector<Entry> entries_;
    std::vector<int32_t> entryOfItem_;  // item -> index in entries_, or -1
    mutable std::vector<Node> nodes_;
    mutable std::vector<int32_t> order_;        // entry indices in leaf order
    mutable std::vector<int32_t> leafOfEntry_;  // entry index -> leaf node
    mutable bool dirty_ = false;
};

template <class Fn>
void StaticTree::Query(const Aabb& box, Fn&& fn) const {
    EnsureBuilt();
    if (nodes_.empty()) return;
    int32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (!node.box.Overlaps(box)) continue;
        if (node.left < 0) {
            for (int32_t i = node.first; i < node.first + node.count; ++i) {
                const Entry& e = entries_[order_[i]];
                if (e.box.Overlaps(box)) fn(e.item);
            }
            continue;
        }
        stack[top++] = node.right;
        stack[top++] = node.left;
    }
}

template <class Fn>
void StaticTree::CastRay(Vec3 origin, Vec3 dir, float maxT, float inflate, Fn&& fn) const {
    EnsureBuilt();
    if (nodes_.empty()) return;
    Vec3 invDir;
    for (int i = 0; i < 3; ++i) {
        // A large finite stand-in for 1/0 keeps 0 * inf from making NaN on a slab boundary.
        float d = dir[i];
        invDir[i] = std::abs(d) > 1e-20f ? 1.f / d : (d < 0.f ? -1e30f : 1e30f);
    }
    int32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        float t;
        if (!RayHitsBox(node.box.Expanded(inflate), origin, invDir, maxT, t)) continue;
        if (node.left < 0) {
            for (int32_t i = node.first; i < node.first + node.count; ++i) {
                const Entry& e = entries_[order_[i]];
                if (RayHitsBox(e.box.Expanded(inflate), origin, invDir, maxT, t)) fn(e.item, maxT);
            }
            continue;
        }
        float tl = 0.f, tr = 0.f;
        bool hl = RayHitsBox(nodes_[node.left].box.Expanded(inflate), origin, invDir, maxT, tl);
        bool hr = RayHitsBox(nodes_[node.right].box.Expanded(inflate), origin, invDir, maxT, tr);
        if (hl && hr) {
            // Nearer child on top of the stack, so hits found there shrink the search.
            if (tl <= tr) {
                stack[top++] = node.right;
                stack[top++] = node.left;
            } else {
                stack[top++] = node.left;
                stack[top++] = node.right;
            }
        } else if (hl) {
            stack[top++] = node.left;
        } else if (hr) {
            stack[top++] = node.right;
        }
    }
}

}  // namespace engine::physics
