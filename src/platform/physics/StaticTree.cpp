/*
 * Keeps a dense array of items with boxes and derives from it a binary tree whose leaves are
 * ranges of order_. Insert and Remove edit the array and set dirty_, and the next query rebuilds
 * the whole tree through EnsureBuilt. Update instead patches the boxes of a tree that is still
 * current.
 */
#include "platform/physics/StaticTree.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {
constexpr int32_t kLeafSize = 2;
}

void StaticTree::Insert(uint32_t item, const Aabb& box) {
    // Item 7 in an empty table grows it to 8 slots; the unused ones hold -1, which Contains reads
    // as absent.
    if (item >= entryOfItem_.size()) entryOfItem_.resize(item + 1, -1);
    entryOfItem_[item] = static_cast<int32_t>(entries_.size());
    entries_.push_back({item, box});
    dirty_ = true;
}

void StaticTree::Remove(uint32_t item) {
    if (!Contains(item)) return;
    int32_t at = entryOfItem_[item];
    int32_t last = static_cast<int32_t>(entries_.size()) - 1;
    // The last entry fills the hole so the array stays dense, and its item must then point to the
    // new place. Entry indices change here, so order_ and leafOfEntry_ are stale until the
    // rebuild.
    if (at != last) {
        entries_[at] = entries_[last];
        entryOfItem_[entries_[at].item] = at;
    }
    entries_.pop_back();
    entryOfItem_[item] = -1;
    dirty_ = true;
}

bool StaticTree::Contains(uint32_t item) const {
    return item < entryOfItem_.size() && entryOfItem_[item] >= 0;
}

void StaticTree::Update(uint32_t item, const Aabb& box) {
    if (!Contains(item)) return;
    int32_t entry = entryOfItem_[item];
    entries_[entry].box = box;
    if (dirty_) return;  // the coming rebuild reads the new box
    // Refit the leaf and every ancestor; the tree's shape stays as it is.
    int32_t node = leafOfEntry_[entry];
    Node& leaf = nodes_[node];
    leaf.box = entries_[order_[leaf.first]].box;
    for (int32_t i = leaf.first + 1; i < leaf.first + leaf.count; ++i)
        leaf.box = Aabb::Union(leaf.box, entries_[order_[i]].box);
    // Runs from the bottom up because each parent's box is the union of its children's boxes,
    // which must already be right. The root's parent of -1 ends the walk.
    for (node = leaf.parent; node >= 0; node = nodes_[node].parent) {
        Node& n = nodes_[node];
        n.box = Aabb::Union(nodes_[n.left].box, nodes_[n.right].box);
    }
}

void StaticTree::EnsureBuilt() const {
    if (!dirty_) return;
    dirty_ = false;
    nodes_.clear();
    order_.resize(entries_.size());
    leafOfEntry_.assign(entries_.size(), -1);
    for (size_t i = 0; i < entries_.size(); ++i)
        order_[i] = static_cast<int32_t>(i);
    if (entries_.empty()) return;
    // Each leaf holds at least one entry, so n entries need at most 2n - 1 nodes.
    nodes_.reserve(2 * entries_.size());
    BuildRange(0, static_cast<int32_t>(entries_.size()), -1);
}

int32_t StaticTree::BuildRange(int32_t begin, int32_t end, int32_t parent) const {
    // The index is taken before the children are built, so the root is node 0, where the queries
    // start.
    int32_t index = static_cast<int32_t>(nodes_.size());
    nodes_.push_back({});
    nodes_[index].parent = parent;
    Aabb box = entries_[order_[begin]].box;
    Aabb centres{box.Center(), box.Center()};
    for (int32_t i = begin + 1; i < end; ++i) {
        const Aabb& b = entries_[order_[i]].box;
        box = Aabb::Union(box, b);
        centres = Aabb::Union(centres, {b.Center(), b.Center()});
    }
    nodes_[index].box = box;
    if (end - begin <= kLeafSize) {
        nodes_[index].first = begin;
        nodes_[index].count = end - begin;
        for (int32_t i = begin; i < end; ++i)
            leafOfEntry_[order_[i]] = index;
        return index;
    }
    // Split at the median along the axis where the centres spread most.
    Vec3 spread = centres.max - centres.min;
    int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    // Five entries split into 2 and 3, and the 3 into 1 and 2. Halving keeps the depth
    // logarithmic, which lets the queries use a fixed stack of 64 nodes.
    int32_t mid = begin + (end - begin) / 2;
    std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                     [&](int32_t a, int32_t b) {
                         float ca = entries_[a].box.Center()[axis];
                         float cb = entries_[b].box.Center()[axis];
                         if (ca != cb) return ca < cb;
                         return entries_[a].item < entries_[b].item;
                     });
    int32_t left = BuildRange(begin, mid, index);
    int32_t right = BuildRange(mid, end, index);
    nodes_[index].left = left;
    nodes_[index].right = right;
    return index;
}

// Intersects the ray's intervals between the box's three pairs of planes. With x from 2 to 4, an
// origin at x = 0 and direction +x, enter is 2 and exit 4; a maxT of 1 cuts exit to 1 and the box
// is missed. Clamping enter to 0 rejects boxes behind the origin and gives 0 for an origin inside.
bool StaticTree::RayHitsBox(const Aabb& box, Vec3 origin, Vec3 invDir, float maxT, float& tEnter) {
    Vec3 t1 = (box.min - origin) * invDir;
    Vec3 t2 = (box.max - origin) * invDir;
    Vec3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
    float enter = std::max({lo.x, lo.y, lo.z, 0.f});
    float exit = std::min({hi.x, hi.y, hi.z, maxT});
    tEnter = enter;
    return enter <= exit;
}

}  // namespace engine::physics
