#pragma once
// When and on which thread the ad service reports what happened. Two ways:
//   Frames: a task runs on the main thread, during Tick, a fixed number of frames after it was
//           queued (its delay in frames of 1/30 s, at least one). Headless runs use this, so
//           their traces are the same on every run and on every build.
//   Worker: a task runs on the service's own worker thread when its delay has passed, as a
//           mobile ad SDK reports its events. The window uses this.
// Either way the game hands an event to the main thread itself (AdService::ExecuteInUpdate).

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class AdEventQueue {
public:
    enum class Mode { Frames, Worker };
    static constexpr float kFrameSeconds = 1.f / 30.f;

    explicit AdEventQueue(Mode mode);
    ~AdEventQueue();
    AdEventQueue(const AdEventQueue&) = delete;
    AdEventQueue& operator=(const AdEventQueue&) = delete;

    Mode mode() const { return mode_; }
    /// Runs `task` after `seconds` (callable from any thread); tasks due together run in the
    /// order they were queued.
    void After(float seconds, std::function<void()> task);
    /// Frames mode: one frame passed; runs the tasks now due, on the calling (main) thread.
    void Tick();
    /// Worker mode: ends the worker; queued tasks are dropped. Called by the destructor.
    void Stop();

private:
    struct Task {
        std::int64_t due;  // frame (Frames) or steady-clock microseconds (Worker)
        std::uint64_t order;
        std::function<void()> run;
    };
    void WorkerLoop();
    std::vector<Task> TakeDue(std::int64_t now);

    Mode mode_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
    std::uint64_t nextOrder_ = 0;
    std::int64_t frame_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
