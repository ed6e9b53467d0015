#pragma once
// Where the current step sends the player, as the level's highlights say it frame by frame: the
// prop that blinks and the place the map marker is moved to. The level core notes them; the
// destination beacon reads them. Positions only (no object is held), stamped with their frame,
// so a note never outlives its scene.

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

namespace game {

class StepDestinations {
public:
    static void Note(engine::Vec3 where, std::int64_t frame);
    /// The places noted in `frame` or the frame before it (the beacon may run before or after
    /// the level script), at most one per spot.
    static std::vector<engine::Vec3> Recent(std::int64_t frame);
    static void Reset();
};

}  // namespace game
