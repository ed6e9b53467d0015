#pragma once
// Process-wide counters that move whenever something may have changed that parts of the
// runtime keep copies of, so that they look again only then: the physics' still geometry asks
// for its colliders' state only when an object was shown or hidden, a component switched, or
// a watched transform (one that carries a static collider) moved, instead of every step.
// Counters only ever grow: a reader that saw a value has seen every change before it.

#include <cstdint>

namespace engine {

struct SceneChanges {
    /// An object shown or hidden, reparented, or a component enabled or disabled.
    static inline std::uint64_t activity = 0;
    /// A watched transform's world pose may have changed (it, or a parent of it, moved).
    static inline std::uint64_t watchedMoves = 0;
};

}  // namespace engine
