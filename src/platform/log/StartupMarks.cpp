/*
 * Reports named points of the program's start, through the page's performance marks in a browser
 * and as timed lines on standard error elsewhere.
 */
#include "platform/log/StartupMarks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

#ifdef __EMSCRIPTEN__
// JavaScript inside: clang-format would split operators such as !==.
// clang-format off
EM_JS(void, hl_web_mark, (const char* name), {
    if (typeof performance !== "undefined" && performance.mark) performance.mark("hl:" + UTF8ToString(name));
});
// clang-format on
#endif

namespace engine {

void MarkStartup(const char* name) {
#ifdef __EMSCRIPTEN__
    hl_web_mark(name);
#else
    // The environment is read once, on the first call; changing the variable later has no effect.
    // Only the exact value "1" turns the lines on.
    static const bool wanted = [] {
        const char* v = std::getenv("HL_STARTUP_MARKS");
        return v && std::strcmp(v, "1") == 0;
    }();
    if (!wanted) return;
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "startup %s %.6f\n", name, now);
#endif
}

}  // namespace engine
