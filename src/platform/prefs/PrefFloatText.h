#pragma once
// Floats in the saved prefs file: C99 hexadecimal notation ("0x1.0bp+9" is 534), exact in both
// directions and independent of the locale and of the C library, so a value reads back with the
// same bits on every front. strtof and Python's float.fromhex read the same text.
//
// Only one spelling per value is accepted (the one FormatPrefFloat writes): normal numbers as
// [-]0x1[.hhhhhh]p<+|-><exp> with trailing zero digits dropped, subnormals as [-]0x0.hhhhhhp-126,
// zeros as [-]0x0p+0, and "inf", "-inf", "nan". Every NaN is written and read as "nan".

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bits of `value` (the web build's C++ library has no std::bit_cast).
inline std::uint32_t FloatBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// The float whose bits are `bits`.
inline float FloatFromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

/// The canonical text of `value`.
std::string FormatPrefFloat(float value);

/// The float that `text` spells, or nothing when `text` is not a canonical spelling.
std::optional<float> ParsePrefFloat(std::string_view text);

}  // namespace engine
