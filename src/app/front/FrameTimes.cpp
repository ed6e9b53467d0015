/*
 * Keeps the work time and the start-to-start time of the latest counted frames in two ring buffers
 * that share one write position, and sorts copies of them for the summary.
 */
#include "app/front/FrameTimes.h"

#include <algorithm>

namespace game {
namespace {

void MedianAndP90(std::vector<double> v, double& median, double& p90) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    median = v[v.size() / 2];
    p90 = v[std::min(v.size() - 1, v.size() * 9 / 10)];
}

}  // namespace

FrameTimes::FrameTimes(std::size_t warmUp, std::size_t keep)
    : warmUp_(warmUp), keep_(std::max<std::size_t>(keep, 1)) {}

void FrameTimes::Record(double startSeconds, double endSeconds) {
    const double wholeMs = lastStart_ < 0.0 ? 0.0 : (startSeconds - lastStart_) * 1000.0;
    // The first call has no earlier start to measure from, so it is never counted, even with a
    // warm-up of 0.
    const bool counted = lastStart_ >= 0.0 && seen_ >= warmUp_;
    lastStart_ = startSeconds;
    ++seen_;
    if (!counted) return;
    const double workMs = (endSeconds - startSeconds) * 1000.0;
    if (work_.size() < keep_) {
        work_.push_back(workMs);
        whole_.push_back(wholeMs);
    } else {
        // Once full, next_ is the oldest entry; with keep_ 3 it runs 0, 1, 2, 0.
        work_[next_] = workMs;
        whole_[next_] = wholeMs;
        next_ = (next_ + 1) % keep_;
    }
}

FrameTimesSummary FrameTimes::Summary() const {
    FrameTimesSummary s;
    s.frames = work_.size();
    MedianAndP90(work_, s.workMedianMs, s.workP90Ms);
    MedianAndP90(whole_, s.frameMedianMs, s.frameP90Ms);
    return s;
}

}  // namespace game
