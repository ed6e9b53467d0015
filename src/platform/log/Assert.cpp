/*
 * Routes failed assertions to one process-wide hook, which a scoped object can swap and put back.
 */
#include "platform/log/Assert.h"

#include <cstdlib>
#include <string>

#include "platform/log/Log.h"

namespace engine {

namespace {

void LogAndAbort(const AssertFailure& f) {
    log::Error(std::string("assertion failed: ") + f.condition + " (" + f.message + ") at " +
               f.file + ":" + std::to_string(f.line));
    std::abort();
}

AssertHook& Hook() {
    static AssertHook hook = LogAndAbort;
    return hook;
}

}  // namespace

void SetAssertHook(AssertHook hook) {
    // Calling an empty std::function would throw, so an empty hook brings back the default.
    Hook() = hook ? std::move(hook) : AssertHook(LogAndAbort);
}

void AssertFailed(const AssertFailure& failure) {
    Hook()(failure);
}

ScopedAssertHook::ScopedAssertHook(AssertHook hook) : previous_(Hook()) {
    SetAssertHook(std::move(hook));
}

ScopedAssertHook::~ScopedAssertHook() {
    // Scopes must end in reverse order of creation to restore the right hook.
    SetAssertHook(std::move(previous_));
}

}  // namespace engine
