// Feeds arbitrary bytes to the scenario script reader: it must parse or report an error, never
// crash, and every step it accepts must hold only finite values in their ranges.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "app/run/Script.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto steps = game::ParseScript(text, "fuzz.jsonl", error);
    if (!steps) {
        Check(!error.empty());
        return 0;
    }
    for (const game::ScriptStep& step : *steps) {
        Check(std::isfinite(step.t) && step.t >= 0);
        if (const auto* axis = std::get_if<game::ScriptAxis>(&step.action)) {
            Check(std::isfinite(axis->value) && std::abs(axis->value) <= 1000.f);
        } else if (const auto* touch = std::get_if<game::ScriptTouch>(&step.action)) {
            for (const auto& t : touch->touches)
                Check(std::isfinite(t.position.x) && std::isfinite(t.position.y));
        } else if (const auto* drag = std::get_if<game::ScriptDrag>(&step.action)) {
            Check(std::isfinite(drag->seconds) && drag->seconds > 0.f);
        } else if (const auto* rub = std::get_if<game::ScriptRub>(&step.action)) {
            Check(std::isfinite(rub->seconds) && rub->seconds > 0.f);
        }
    }
    return 0;
}
