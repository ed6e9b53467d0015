/*
 * Keeps one process-wide override that wins over the device; with none set, a browser build
 * queries the page on each call and a native build answers no.
 */
#include "platform/device/TouchScreen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, hl_has_touch_screen, (), {
    if (typeof navigator === "undefined") return 0;
    if (navigator.maxTouchPoints > 0) return 1;
    return (typeof matchMedia === "function" && matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});
// clang-format on
#endif

namespace engine {

namespace {
// Built on first use, so a caller running during static initialization still finds it ready.
std::optional<bool>& Override() {
    static std::optional<bool> touch;
    return touch;
}
}  // namespace

bool HasTouchScreen() {
    if (Override()) return *Override();
#ifdef __EMSCRIPTEN__
    return hl_has_touch_screen() != 0;
#else
    return false;
#endif
}

void SetTouchScreenOverride(std::optional<bool> touch) {
    Override() = touch;
}

}  // namespace engine
