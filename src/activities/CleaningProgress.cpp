// How clean the surface being rubbed is, from the paint counters, and the rubbing step that
// the level scripts run each frame until the reading passes the step's threshold.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "activities/CleaningProgress.h"
#include "level/ObjectSwitches.h"
#include "platform/log/Log.h"
#include "platform/paint/ChannelCounter.h"

namespace game {

namespace {

// A float as the log shows it: the shortest text that reads back the same value.
std::string DecimalText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Fewest decimals that read back the same float: "100", "83.59375", "0.1".
    char buf[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) return buf;
    }
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

}  // namespace

void CleaningProgress::CleaningCalculations() {
    const std::optional<float> dirt = engine::ChannelCounter::RatioA(level_.engine());
    if (!dirt) {
        // Nothing counted is no reading at all, not a spotless surface: the check must not pass.
        level_.value = std::numeric_limits<float>::quiet_NaN();
        level_.percentage = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    level_.value = 1.f - *dirt;
    level_.percentage = std::clamp(1.f - *dirt, 0.f, 1.f) * 100.f;
}

bool CleaningProgress::CleaningCheck(engine::GameObject* point, engine::GameObject* task,
                                     std::string_view label, float threshold) {
    SetActive(point, false);
    SetActive(level_.MomCharacterController, false);
    SetActive(task, true);
    CleaningCalculations();
    engine::log::Info(std::string(label) + DecimalText(level_.percentage));
    return LevelCore::CleaningPasses(level_.percentage, threshold);
}

}  // namespace game
