/*
 * Returns the browser's user agent under Emscripten, and elsewhere the system name and release
 * from uname, or an empty string when uname fails.
 */
#include "platform/device/OperatingSystem.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, hl_user_agent_copy, (char* buffer, int size), {
    var text = (typeof navigator !== "undefined" && navigator.userAgent) ? navigator.userAgent : "";
    return stringToUTF8(text, buffer, size);
});
// clang-format on
#else
#include <sys/utsname.h>
#endif

namespace engine {

std::string OperatingSystemDescription() {
#ifdef __EMSCRIPTEN__
    char buffer[512] = {};
    const int n = hl_user_agent_copy(buffer, static_cast<int>(sizeof buffer));
    // stringToUTF8 returns the bytes written without the terminator, so a longer text is cut to at
    // most 511 bytes.
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0u);
#else
    utsname u{};
    if (uname(&u) != 0) return "";
    return std::string(u.sysname) + " " + u.release;
#endif
}

}  // namespace engine
