// Feeds arbitrary bytes to the readers of the ad service's settings, as the ads.json beside the
// prefs and as the --ads text: each must take them or say what is wrong (in a message of
// reasonable length), never crash, and every setting it leaves must be in its range.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ads/AdSettings.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckSeconds(float s) {
    Check(std::isfinite(s) && s >= 0.f && s <= 600.f);
}

void CheckSettings(const engine::AdServiceSettings& s) {
    for (const engine::AdFormatSettings* f : {&s.interstitial, &s.rewarded, &s.appOpen, &s.banner})
        CheckSeconds(f->loadDelaySeconds);
    CheckSeconds(s.initializeDelaySeconds);
    CheckSeconds(s.interstitialCloseAfterSeconds);
    CheckSeconds(s.rewardedSeconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool json : {true, false}) {
        engine::AdServiceSettings settings;
        const std::string error = json ? engine::ApplyAdSettingsJson(settings, text)
                                       : engine::ApplyAdSettingsText(settings, text);
        // Whatever the input, a message quotes only so much of it.
        Check(error.size() <= 1024);
        CheckSettings(settings);
    }
    return 0;
}
