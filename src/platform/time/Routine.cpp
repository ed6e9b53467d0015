/*
 * Drives coroutines from the frame loop. Awaiting one of the wait types records in the routine's
 * promise what it waits for, and ResumeDue later checks that record against the clock and resumes
 * the routines that are due in the given phase. The runner destroys the frames it holds: finished
 * or stopped entries are first only flagged, and Compact frees them once no routine is executing.
 */
#include "platform/time/Routine.h"

#include <algorithm>

namespace engine {
namespace {

double NowOf(const RoutineRunner* runner) {
    return runner && runner->Time() ? runner->Time()->time() : 0.0;
}
std::int64_t FrameOf(const RoutineRunner* runner) {
    return runner && runner->Time() ? runner->Time()->frameCount() : 0;
}

void SetWait(Routine::Handle h, RoutineWait::Kind kind, double seconds = 0.0,
             const AsyncRequest* request = nullptr) {
    auto& p = h.promise();
    p.wait.kind = kind;
    // A 1.5 s wait begun at time 10 is due at 11.5. The frame is stored as well, so even a zero
    // wait lasts until a later frame.
    p.wait.until = NowOf(p.runner) + seconds;
    p.wait.frame = FrameOf(p.runner);
    p.wait.request = request;
}

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, RoutineWait::Kind::Seconds, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, RoutineWait::Kind::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, RoutineWait::Kind::EndOfFrame);
}
void WaitForRequest::await_suspend(Routine::Handle h) const noexcept {
    SetWait(h, RoutineWait::Kind::Request, 0.0, request);
}

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineId RoutineRunner::Start(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.promise().runner = this;
    RoutineId id = nextId_++;
    // Id 0 means no running routine, so the counter skips it on wraparound.
    if (nextId_ == 0) nextId_ = 1;
    entries_.push_back({id, h, false});
    Resume(entries_.size() - 1);
    Compact();
    // A routine that finished in its first run is already compacted away, which yields 0. Inside
    // another routine compaction is put off, so the id comes back even then.
    for (const Entry& e : entries_) {
        if (e.id == id) return id;
    }
    return 0;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        // Only flagged here because a routine may stop itself while its frame is still in use.
        if (e.id == id) e.stopped = true;
    }
    Compact();
}

void RoutineRunner::StopAll() {
    for (Entry& e : entries_)
        e.stopped = true;
    Compact();
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineRunner::IsDue(const RoutineWait& wait, Phase phase) const {
    using K = RoutineWait::Kind;
    if (phase == Phase::EndOfFrame) return wait.kind == K::EndOfFrame;
    const std::int64_t frame = FrameOf(this);
    switch (wait.kind) {
        case K::None:
            return true;
        case K::NextFrame:
            return frame > wait.frame;
        // A tiny tolerance so that 45 frames of 1/30 s end a 1.5 s wait on the 45th frame.
        case K::Seconds:
            return frame > wait.frame && NowOf(this) + 1e-9 >= wait.until;
        case K::Request:
            // A null request counts as done.
            return !wait.request || wait.request->IsDone();
        case K::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineRunner::Resume(std::size_t index) {
    Routine::Handle h = entries_[index].handle;
    // A count rather than a flag, since a routine may call Start and nest another Resume.
    ++resuming_;
    h.resume();
    --resuming_;
    // entries_ may have grown during the resume; find this entry again by handle.
    for (Entry& e : entries_) {
        if (e.handle == h && h.done()) e.stopped = true;
    }
}

void RoutineRunner::ResumeDue(Phase phase) {
    // Routines started during this pass wait for the next one, like any new wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // An earlier routine in this pass may have stopped this one, and its entry stays until
        // Compact.
        if (entries_[i].stopped) continue;
        if (!IsDue(entries_[i].handle.promise().wait, phase)) continue;
        Resume(i);
    }
    Compact();
}

void RoutineRunner::Compact() {
    if (resuming_ > 0) return;  // never destroy a frame that is executing
    for (Entry& e : entries_) {
        if (e.stopped && e.handle) {
            e.handle.destroy();
            e.handle = nullptr;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
