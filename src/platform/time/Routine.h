#pragma once
// Timed routines: coroutines that a behaviour starts and owns.
//
//   Routine Level01::waitForScoreAnim() {
//       gemsAnimation->SetActive(true);
//       co_await WaitForSeconds{1.5f};   // scaled game time: stands still while paused
//       ...
//   }
//   StartCoroutine(waitForScoreAnim());  // the first part runs at once, inside this call
//
// Waits end in the frame loop's routine phase (after the per-frame hooks); EndOfFrame waits end
// after rendering. A routine ends with its owner: destroying the runner destroys its frames.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/Coroutine.h"
#include "platform/time/GameTime.h"

namespace engine {

class RoutineRunner;

/// Something that finishes later (an HTTP probe, an SDK call); completed on the main thread.
class AsyncRequest {
public:
    bool IsDone() const { return done_; }
    void Complete() { done_ = true; }

private:
    bool done_ = false;
};

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Request };
    Kind kind = Kind::None;
    double until = 0.0;      // Seconds: game time at which the wait ends
    std::int64_t frame = 0;  // frame in which the wait began
    const AsyncRequest* request = nullptr;
};

/// The return type of a timed routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRunner* runner = nullptr;
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Gives up ownership of the coroutine frame (the runner takes it).
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Waits the given seconds of scaled game time (at least until the next frame).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the end of this frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until an asynchronous request completes. The routine keeps the request alive (hold it
/// in a local): awaiters stay trivially destructible, which g++ 12's coroutines need.
struct WaitForRequest {
    const AsyncRequest* request;
    bool await_ready() const noexcept { return !request || request->IsDone(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

using RoutineId = std::uint32_t;

/// Owns and resumes the routines of one behaviour.
class RoutineRunner {
public:
    explicit RoutineRunner(const GameTime* time = nullptr) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    void SetTime(const GameTime* time) { time_ = time; }
    const GameTime* Time() const { return time_; }

    /// Takes the routine and runs its first part now; returns an id (0 if it already finished).
    RoutineId Start(Routine routine);
    /// Ends one routine / every routine; a routine that stops itself ends at its next wait.
    void Stop(RoutineId id);
    void StopAll();

    /// Resumes routines whose waits have ended: NextFrame, Seconds and Request waits in the
    /// routine phase, EndOfFrame waits in the end-of-frame phase.
    enum class Phase { Routines, EndOfFrame };
    void ResumeDue(Phase phase);

    std::size_t Count() const;
    bool Running() const { return Count() > 0; }

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool IsDue(const RoutineWait& wait, Phase phase) const;
    void Resume(std::size_t index);
    void Compact();

    const GameTime* time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int resuming_ = 0;  // depth of resumes in progress; entries are compacted at depth 0
};

}  // namespace engine
