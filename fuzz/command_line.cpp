// Feeds arbitrary argument vectors (NUL-separated) to the headless command line: it must accept
// them or say why, never crash, and whatever it accepts must be in range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run/HeadlessOptions.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    std::string error;
    const auto options = game::ParseHeadlessOptions(args, error);
    if (!options) {
        Check(!error.empty());
        return 0;
    }
    Check(std::isfinite(options->seconds) && options->seconds >= 0 && options->seconds <= 86400);
    Check(options->width >= 16 && options->width <= 16384);
    Check(options->height >= 16 && options->height <= 16384);
    for (const auto& pref : options->prefs)
        Check(!pref.key.empty() && pref.key.size() <= 1024);
    return 0;
}
