/*
 * Remembers one thread's id for later comparison.
 */
#include "platform/log/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {
std::atomic<bool> marked{false};
std::atomic<std::thread::id> mainId{};
}  // namespace

void MarkMainThread() {
    mainId.store(std::this_thread::get_id());
    // Set after the id, so a thread that sees the flag also sees the id.
    marked.store(true);
}

bool OnMainThread() {
    return !marked.load() || mainId.load() == std::this_thread::get_id();
}

}  // namespace engine
