// The frame benchmark's figures: warm-up frames left out, the latest frames kept, medians and
// 90th percentiles of the work and of the start-to-start time.

#include "app/front/FrameTimes.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FrameTimes, LeavesOutTheWarmUpAndKeepsTheLatestFrames) {
    FrameTimes times(/*warmUp=*/2, /*keep=*/10);
    // Two slow loading frames, then 20 frames 20 ms apart: the first ten take 9 ms of work,
    // the last ten 1..10 ms.
    times.Record(0.0, 0.5);
    times.Record(0.5, 1.0);
    double t = 1.0;
    for (int i = 0; i < 20; ++i, t += 0.020) {
        const double work = i < 10 ? 0.009 : 0.001 * (i - 9);
        times.Record(t, t + work);
    }
    const FrameTimesSummary s = times.Summary();
    EXPECT_EQ(s.frames, 10u);
    EXPECT_NEAR(s.workMedianMs, 6.0, 1e-6);  // of 1..10 ms, the upper middle
    EXPECT_NEAR(s.workP90Ms, 10.0, 1e-6);
    EXPECT_NEAR(s.frameMedianMs, 20.0, 1e-6);
    EXPECT_NEAR(s.frameP90Ms, 20.0, 1e-6);
}

TEST(FrameTimes, NothingRecordedIsAnEmptySummary) {
    const FrameTimesSummary s = FrameTimes().Summary();
    EXPECT_EQ(s.frames, 0u);
    EXPECT_EQ(s.workMedianMs, 0.0);
}

}  // namespace
}  // namespace game
