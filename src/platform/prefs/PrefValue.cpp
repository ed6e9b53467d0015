/*
 * Compares types first, so the later std::get calls cannot throw, then integers by value and
 * floats by raw bits.
 */
#include "platform/prefs/PrefValue.h"

#include "platform/prefs/PrefFloatText.h"

namespace engine {

bool SamePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* i = std::get_if<std::int32_t>(&a)) return *i == std::get<std::int32_t>(b);
    return FloatBits(std::get<float>(a)) == FloatBits(std::get<float>(b));
}

}  // namespace engine
