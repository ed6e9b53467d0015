#pragma once
// What prefs_writer stores each frame, and the check that a saved store holds exactly one such
// frame. Shared by the tool and the test that kills it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace prefs_writer {

inline constexpr const char* kCounterKey = "counter";
inline constexpr const char* kScoreKey = "total_score";
inline constexpr const char* kMeterKey = "WaterLevel";
inline const std::string kOddKey = "odd key\n\"with\" \\escapes\x01";

inline std::int32_t ScoreFor(std::int32_t counter) {
    return (counter % 100000) * 20;
}
inline float MeterFor(std::int32_t counter) {
    return 534.0f - 0.25f * static_cast<float>(counter);
}
inline float OddFor(std::int32_t counter) {
    return static_cast<float>(counter) * 0.5f + 0.125f;
}

/// One frame's writes for `counter`.
inline void WriteFrame(engine::PreferenceStore& prefs, std::int32_t counter) {
    prefs.SetInt(kCounterKey, counter);
    prefs.SetInt(kScoreKey, ScoreFor(counter));
    prefs.SetFloat(kMeterKey, MeterFor(counter));
    prefs.SetFloat(kOddKey, OddFor(counter));
}

/// Empty when `entries` is exactly one frame's writes; otherwise what is wrong.
inline std::string CheckFrame(const std::vector<engine::PrefEntry>& entries,
                              std::int32_t& counterOut) {
    if (entries.size() != 4) return "holds " + std::to_string(entries.size()) + " keys, not 4";
    engine::PrefTable table;
    for (const auto& e : entries)
        table.emplace(e.key, e.value);
    const auto* counter = std::get_if<std::int32_t>(&table[kCounterKey]);
    if (counter == nullptr) return "no int counter";
    counterOut = *counter;
    const std::int32_t c = *counter;
    if (!engine::SamePrefValue(table[kScoreKey], engine::PrefValue(ScoreFor(c))))
        return "score differs";
    if (!engine::SamePrefValue(table[kMeterKey], engine::PrefValue(MeterFor(c)))) {
        return "meter differs";
    }
    if (!engine::SamePrefValue(table[kOddKey], engine::PrefValue(OddFor(c))))
        return "odd key differs";
    return {};
}

}  // namespace prefs_writer
