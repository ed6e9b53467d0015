#pragma once
// Handles to bodies and colliders of a physics World. A handle is an index into the world's
// slots plus the generation of the slot when the handle was made: once the body or collider is
// destroyed its slot's generation moves on, so an old handle is detected as stale instead of
// reaching whatever reuses the slot.

#include <cstdint>

namespace engine::physics {

/// A rigid body of a World; generation 0 means "no body".
struct BodyId {
    uint32_t index = 0;       ///< slot in the world's body table
    uint32_t generation = 0;  ///< 0 for the invalid id; slots start at 1

    /// True unless this is the default (invalid) id. A valid id may still be stale: ask the world.
    bool IsSet() const { return generation != 0; }
    friend bool operator==(BodyId, BodyId) = default;
};

/// A collider of a World; generation 0 means "no collider".
struct ColliderId {
    uint32_t index = 0;       ///< slot in the world's collider table
    uint32_t generation = 0;  ///< 0 for the invalid id; slots start at 1

    /// True unless this is the default (invalid) id. A valid id may still be stale: ask the world.
    bool IsSet() const { return generation != 0; }
    friend bool operator==(ColliderId, ColliderId) = default;
};

}  // namespace engine::physics
