#include <gtest/gtest.h>

#include <vector>

#include "platform/music/StreamPlan.h"

namespace music = engine::music;

namespace {

// A player that hears a queue of blocks in real time while a game loop tops it up once a
// frame, as the audio device does. Returns the shortest lead (in frames of sound still queued)
// seen just before a top-up, and counts what ran dry.
struct StreamRun {
    double shortestLead = 1e9;
    int dry = 0;
    int mostBlocksInAFrame = 0;
};

StreamRun Simulate(const music::StreamPlan& plan, int rate,
                   const std::vector<double>& frameSeconds) {
    StreamRun run;
    double queued = 0.0;  // frames queued and not yet heard
    bool started = false;
    auto topUp = [&] {
        const int blocks =
            plan.BlocksWanted(static_cast<int>(queued / plan.blockFrames + 0.999999));
        if (started) run.mostBlocksInAFrame = std::max(run.mostBlocksInAFrame, blocks);
        started = true;
        queued += static_cast<double>(blocks) * plan.blockFrames;
    };
    topUp();  // Play renders before it starts
    for (std::size_t i = 0; i < frameSeconds.size(); ++i) {
        queued -= frameSeconds[i] * rate;
        if (i > 0) run.shortestLead = std::min(run.shortestLead, queued);  // the first frame fills
        if (queued < 0.0) {
            ++run.dry;
            queued = 0.0;
        }
        topUp();
    }
    return run;
}

std::vector<double> Frames(double seconds, double each, int hitchAt, double hitch) {
    std::vector<double> frames;
    for (double t = 0.0; t < seconds; t += each)
        frames.push_back(static_cast<int>(frames.size()) == hitchAt ? hitch : each);
    return frames;
}

}  // namespace

TEST(StreamPlan, AHundredMillisecondHitchNeverLetsTheQueueRunDry) {
    const music::StreamPlan plan;
    const int rate = 32000;
    // A 100 ms frame right after the start, once the queue is full, and at 30 and 60 frames a
    // second.
    for (double each : {1.0 / 60.0, 1.0 / 30.0}) {
        for (int hitchAt : {0, 1, 2, 5, 300}) {
            const StreamRun run = Simulate(plan, rate, Frames(10.0, each, hitchAt, 0.1));
            EXPECT_EQ(run.dry, 0) << "frame " << each << " s, hitch at frame " << hitchAt;
            EXPECT_GT(run.shortestLead, 0.0);
        }
    }
    // Even a second-long scene load is covered by the full queue, and a slow machine at four
    // frames a second keeps up too; a frame longer than the queue is heard.
    EXPECT_EQ(Simulate(plan, rate, Frames(10.0, 1.0 / 60.0, 400, 1.0)).dry, 0);
    EXPECT_EQ(Simulate(plan, rate, Frames(10.0, 1.0 / 4.0, 20, 1.0)).dry, 0);
    EXPECT_EQ(Simulate(plan, rate, Frames(10.0, 1.0 / 60.0, 400, 2.0)).dry, 1);
}

TEST(StreamPlan, EachFrameRendersWhatTheLastUsedUp) {
    const music::StreamPlan plan;
    EXPECT_EQ(plan.BlocksWanted(0), plan.fullBlocks);
    EXPECT_EQ(plan.BlocksWanted(-1), plan.fullBlocks);
    EXPECT_EQ(plan.BlocksWanted(plan.fullBlocks - 1), 1);
    EXPECT_EQ(plan.BlocksWanted(plan.fullBlocks + 3), 0);
    // At 60 frames a second, once the queue is up, one block at most per frame.
    std::vector<double> frames(600, 1.0 / 60.0);
    EXPECT_EQ(Simulate(plan, 32000, frames).mostBlocksInAFrame, 1);
}
