/*
 * Keeps delayed tasks in an unsorted list and runs those whose due time has come, from Tick in
 * Frames mode or from a worker thread in Worker mode. After adds tasks and TakeDue removes the due
 * ones in order; both loops then run them with the mutex released, so a task may itself call
 * After. The mutex guards the list, both counters and the stop flag.
 */
#include "platform/ads/AdEventQueue.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

std::int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

AdEventQueue::AdEventQueue(Mode mode) : mode_(mode) {
    if (mode_ == Mode::Worker) worker_ = std::thread([this] { WorkerLoop(); });
}

AdEventQueue::~AdEventQueue() {
    Stop();
}

void AdEventQueue::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Tasks the worker has already taken still run, and the join below waits for them.
        tasks_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void AdEventQueue::After(float seconds, std::function<void()> task) {
    // Negated so that NaN becomes 0 as well.
    if (!(seconds >= 0.f)) seconds = 0.f;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        std::int64_t due;
        if (mode_ == Mode::Frames) {
            const auto frames = static_cast<std::int64_t>(std::lround(seconds / kFrameSeconds));
            // A delay of 0.1 s is 3 frames; 0 s still gives 1, so a task queued from inside Tick
            // waits for the next Tick.
            due = frame_ + std::max<std::int64_t>(1, frames);
        } else {
            due = NowMicros() + static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6);
        }
        tasks_.push_back({due, nextOrder_++, std::move(task)});
    }
    wake_.notify_all();
}

// The caller must hold mutex_. Order numbers are unique, so the sort needs no stability to keep
// tasks with equal due times in queueing order.
std::vector<AdEventQueue::Task> AdEventQueue::TakeDue(std::int64_t now) {
    std::vector<Task> due;
    auto split = std::stable_partition(tasks_.begin(), tasks_.end(),
                                       [now](const Task& t) { return t.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(tasks_.end()));
    tasks_.erase(split, tasks_.end());
    std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    return due;
}

void AdEventQueue::Tick() {
    if (mode_ != Mode::Frames) return;
    std::vector<Task> due;
    {
        std::lock_guard lock(mutex_);
        ++frame_;
        due = TakeDue(frame_);
    }
    for (Task& t : due)
        t.run();
}

void AdEventQueue::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        const auto next =
            std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
                return a.due < b.due;
            })->due;
        const std::int64_t now = NowMicros();
        if (next > now) {
            // After also wakes this wait, since a new task may be due sooner; the loop then works
            // out the earliest due time afresh.
            wake_.wait_for(lock, std::chrono::microseconds(next - now));
            continue;
        }
        std::vector<Task> due = TakeDue(now);
        lock.unlock();
        for (Task& t : due)
            t.run();
        lock.lock();
    }
}

}  // namespace engine
