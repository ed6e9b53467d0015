/*
 * Converts floats to and from one canonical hexadecimal spelling by working on their raw bits.
 * Formatting splits the bits into sign, exponent and fraction; parsing rebuilds those fields and
 * refuses spellings that formatting would not write. Both directions hold the 23-bit fraction
 * shifted up to 24 bits, so a change to that layout must be made on both sides.
 */
#include "platform/prefs/PrefFloatText.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kExponentBias = 127;
constexpr int kMinNormalExponent = -126;
constexpr int kMaxNormalExponent = 127;

// The 23 fraction bits shifted to 24 so that they fill six hex digits, trailing zeros dropped.
std::string FractionDigits(std::uint32_t fraction23) {
    std::uint32_t fraction24 = fraction23 << 1;
    std::string digits;
    for (int shift = 20; shift >= 0; shift -= 4)
        digits += kHexDigits[(fraction24 >> shift) & 0xFu];
    // For 534 the six digits are 0b0000, which shrink to 0b. A zero fraction leaves an empty
    // string, and the caller then writes no point.
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;  // upper case is not canonical
}

}  // namespace

std::string FormatPrefFloat(float value) {
    const std::uint32_t bits = FloatBits(value);
    const bool negative = (bits >> 31) != 0;
    const std::uint32_t exponentField = (bits >> 23) & 0xFFu;
    const std::uint32_t fraction = bits & 0x7FFFFFu;

    if (exponentField == 0xFFu) {
        if (fraction != 0) return "nan";
        return negative ? "-inf" : "inf";
    }
    std::string text = negative ? "-0x" : "0x";
    if (exponentField == 0 && fraction == 0) return text + "0p+0";

    std::string digits = FractionDigits(fraction);
    // Subnormals share the exponent of the smallest normal numbers, so they keep this value and
    // differ by their lead digit 0. For 534 the field is 136, giving 136 - 127 = 9.
    int exponent = kMinNormalExponent;
    text += exponentField == 0 ? '0' : '1';
    if (exponentField != 0) exponent = static_cast<int>(exponentField) - kExponentBias;
    if (!digits.empty()) text += "." + digits;
    text += exponent < 0 ? "p-" : "p+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
    return text;
}

std::optional<float> ParsePrefFloat(std::string_view text) {
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();

    std::uint32_t sign = 0;
    if (!text.empty() && text.front() == '-') {
        sign = 1u << 31;
        text.remove_prefix(1);
    }
    // The shortest finite spelling without its sign is "0x0p+0", six characters, so text[2] and
    // the front() after the prefix is removed both exist.
    if (text.size() < 6 || text.substr(0, 2) != "0x") return std::nullopt;
    const char lead = text[2];
    if (lead != '0' && lead != '1') return std::nullopt;
    text.remove_prefix(3);

    // Fraction digits: none, or 1 to 6 lower-case hex digits of which the last is not zero.
    std::uint32_t fraction24 = 0;
    int digitCount = 0;
    if (text.front() == '.') {
        text.remove_prefix(1);
        while (!text.empty() && text.front() != 'p') {
            int v = HexValue(text.front());
            if (v < 0 || digitCount == 6) return std::nullopt;
            // The first digit fills bits 20 to 23 and each later one the four bits below. The
            // limit of six digits keeps the shift from going negative.
            fraction24 |= static_cast<std::uint32_t>(v) << (20 - 4 * digitCount);
            ++digitCount;
            text.remove_prefix(1);
        }
        if (digitCount == 0 || fraction24 == 0) return std::nullopt;
        // The shift brings the last digit read to the bottom: ".0b" gives 0x0b, remainder 11,
        // accepted; ".b0" gives 0xb0, remainder 0, refused.
        if ((fraction24 >> (24 - 4 * digitCount)) % 16 == 0) return std::nullopt;  // trailing 0
        if (fraction24 & 1u) return std::nullopt;  // below float precision
    }

    // Exponent: 'p', a sign, then a decimal number without leading zeros.
    if (text.size() < 3 || text[0] != 'p' || (text[1] != '+' && text[1] != '-'))
        return std::nullopt;
    const bool negativeExponent = text[1] == '-';
    std::string_view digits = text.substr(2);
    // Three digits are enough for the largest magnitude, 127, and keep the sum below from
    // overflowing.
    if (digits.size() > 3 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    int magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
    }
    if (negativeExponent && magnitude == 0) return std::nullopt;  // "p-0" is spelled "p+0"
    const int exponent = negativeExponent ? -magnitude : magnitude;

    std::uint32_t bits = 0;
    if (lead == '0') {
        if (digitCount == 0) {
            if (exponent != 0) return std::nullopt;  // zero
        } else if (exponent != kMinNormalExponent) {
            return std::nullopt;  // subnormal
        }
        bits = fraction24 >> 1;
    } else {
        // This range keeps the biased exponent within 1 to 254, clear of 0 (zero and subnormals)
        // and 255 (infinities and NaN).
        if (exponent < kMinNormalExponent || exponent > kMaxNormalExponent) return std::nullopt;
        // "0x1.0bp+9" puts 136 in the exponent field and 0x0b0000 >> 1 = 0x058000 in the fraction,
        // giving 0x44058000, which is 534.
        bits = (static_cast<std::uint32_t>(exponent + kExponentBias) << 23) | (fraction24 >> 1);
    }
    return FloatFromBits(sign | bits);
}

}  // namespace engine
