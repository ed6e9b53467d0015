#pragma once
// The values the preference store keeps: a 32-bit signed integer or a 32-bit float per key.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// One stored value: an int32 or a float, never both.
using PrefValue = std::variant<std::int32_t, float>;

/// One key and its value, as the snapshot and the saved file list them.
struct PrefEntry {
    std::string key;
    PrefValue value;
};

/// Every entry by key, sorted; lookups take a string_view without allocating.
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// True when both hold the same type and the same bits (a NaN equals the same NaN, 0 != -0).
bool SamePrefValue(const PrefValue& a, const PrefValue& b);

}  // namespace engine
