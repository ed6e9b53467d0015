#pragma once
// How long the frames take that do work: the game's own work of each (its frames, the drawing
// it submits) and the whole frame from one start to the next, over the latest frames.
//
//   times.Record(startSeconds, endSeconds);   // around each frame that did work
//   FrameTimesSummary s = times.Summary();     // medians and 90th percentiles, ms

#include <cstddef>
#include <vector>

namespace game {

struct FrameTimesSummary {
    std::size_t frames = 0;     ///< frames in the summary
    double workMedianMs = 0.0;  ///< the game's own work of a frame
    double workP90Ms = 0.0;
    double frameMedianMs = 0.0;  ///< start to start of two frames that did work
    double frameP90Ms = 0.0;
};

class FrameTimes {
public:
    /// The first `warmUp` frames (loading, first uploads) are left out; `keep` the latest.
    explicit FrameTimes(std::size_t warmUp = 60, std::size_t keep = 1800);
    void Record(double startSeconds, double endSeconds);
    FrameTimesSummary Summary() const;

private:
    std::size_t warmUp_, keep_, seen_ = 0, next_ = 0;
    double lastStart_ = -1.0;
    std::vector<double> work_, whole_;  // ring buffers, ms
};

}  // namespace game
