#pragma once
// How far ahead a streamed sound is rendered: a queue of equal blocks, filled up whenever the
// game loop comes round. Each frame then renders what the last one used up (at 60 frames a
// second, one 64 ms block every fourth frame), and a long frame (a scene load, a slow machine)
// is covered by the whole queue and made good in the next.
//
//   const engine::music::StreamPlan plan;
//   int render = plan.BlocksWanted(queuedBlocks);

#include <algorithm>

namespace engine::music {

struct StreamPlan {
    int blockFrames = 2048;  ///< frames per block (64 ms at 32 kHz)
    int fullBlocks = 24;     ///< the queue's depth (1.5 s at 32 kHz): a longer frame is heard

    /// Blocks to render now, with `queued` blocks still waiting to be heard.
    int BlocksWanted(int queued) const { return std::max(0, fullBlocks - std::max(queued, 0)); }
};

}  // namespace engine::music
