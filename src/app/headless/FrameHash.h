#pragma once
// A fingerprint of the whole game after a frame: every object's name, active flag and world
// pose (bit for bit) and the state line (prefs, flags, texts, ...). Two runs whose fingerprints
// agree frame by frame played the same game; the first frame where they part shows where.

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

std::uint64_t FrameHash(engine::Engine& engine);

}  // namespace game
