/*
 * Completes each dependency check with the status fixed at construction: natively on a new thread
 * per check, in the browser from a queue that Poll empties. One mutex guards both lists.
 */
#include "platform/appservices/AppServices.h"

namespace engine {

namespace {

// In the enum's order, as both conversions go by position: "UnavailableMissing" is entry 3 and so
// value 3.
constexpr const char* kNames[] = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
    "UnavailableUpdating", "UnavailableOther",
};

}  // namespace

const char* ToString(DependencyStatus status) {
    return kNames[static_cast<int>(status)];
}

bool ParseDependencyStatus(const std::string& name, DependencyStatus& out) {
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        if (name == kNames[i]) return out = static_cast<DependencyStatus>(i), true;
    }
    return false;
}

AppServices::~AppServices() {
    Join();
}

void AppServices::Join() {
    // Swapped out so that the joins run unlocked; a callback that starts another check needs the
    // mutex and would otherwise deadlock.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

void AppServices::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (!done) return;
#ifdef __EMSCRIPTEN__
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(done));
#else
    std::lock_guard lock(mutex_);
    workers_.emplace_back([result = result_, done = std::move(done)] { done(result); });
#endif
}

void AppServices::Poll() {
    // A check started from one of these callbacks lands in pending_ and waits for the next Poll.
    std::vector<std::function<void(DependencyStatus)>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(pending_);
    }
    for (auto& d : due)
        d(result_);
}

}  // namespace engine
