#pragma once
// Checks for programmer errors (a broken invariant, a call out of order), not for bad data:
// bad data gets a message and the game goes on. On in the developer and sanitizer builds
// (HL_ASSERTS), compiled out elsewhere. The hook is replaceable so a test can see one fire.
//
//   HL_ASSERT(!inFrame_, "scenes are swapped between frames");
//   engine::ScopedAssertHook hook([&](const engine::AssertFailure& f) { fired = true; });

#include <functional>

namespace engine {

struct AssertFailure {
    const char* condition;
    const char* message;
    const char* file;
    int line;
};

using AssertHook = std::function<void(const AssertFailure&)>;

/// The default hook logs the failure as an error and aborts.
void SetAssertHook(AssertHook hook);
void AssertFailed(const AssertFailure& failure);

/// Installs a hook for the life of the object (tests).
class ScopedAssertHook {
public:
    explicit ScopedAssertHook(AssertHook hook);
    ~ScopedAssertHook();
    ScopedAssertHook(const ScopedAssertHook&) = delete;
    ScopedAssertHook& operator=(const ScopedAssertHook&) = delete;

private:
    AssertHook previous_;
};

}  // namespace engine

#if defined(HL_ASSERTS)
#define HL_ASSERT(cond, msg)                                                   \
    do {                                                                       \
        if (!(cond)) ::engine::AssertFailed({#cond, msg, __FILE__, __LINE__}); \
    } while (false)
#else
#define HL_ASSERT(cond, msg) \
    do {                     \
    } while (false)
#endif
