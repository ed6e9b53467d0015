// The saved file's text: exact float spellings, the checksum, and a reader that takes only what
// the writer produces.

#include "platform/prefs/PrefsFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/prefs/Crc32.h"
#include "platform/prefs/PrefFloatText.h"

namespace engine {
namespace {

// Eight digits and the terminator fill the nine bytes exactly. Small values keep their leading
// zeros, so 0 becomes 00000000.
std::string Hex8(std::uint32_t v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", v);
    return text;
}

// A file around `body` with a correct closing line, so the reader looks past the checksum.
std::string Seal(const std::string& body, long countAdjust = 0) {
    // The header goes in before the checksum is taken, so the checksum covers it as well as the
    // body.
    std::string text = "homelife-prefs 1\n" + body;
    // Only the body's newlines count as entries. The header is left out, so a body of one line
    // gives "end 1".
    long lines = 0;
    for (char c : body)
        lines += c == '\n';
    // The checksum stops short of the closing line, so countAdjust can falsify the count while the
    // checksum stays right. That lets a test reach the count check by itself.
    return text + "end " + std::to_string(lines + countAdjust) + " " + Hex8(Crc32(text)) + "\n";
}

TEST(PrefsFormat, Crc32MatchesTheStandardCheckValue) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    // With no input, CRC-32's initial value and its final inversion cancel out, which leaves 0.
    EXPECT_EQ(Crc32(""), 0u);
}

TEST(PrefsFormat, WritesTheDocumentedText) {
    // The second key holds a space and the third a quote, a backslash and a newline, so each way
    // of escaping a key shows up in the expected text.
    PrefTable table{
        {"WaterLevel", 534.0f}, {"a b", std::int32_t{-3}}, {"q\"\\\n", std::int32_t{0}}};
    // 534 is 512 * (1 + 11/256), hence 1.0b with exponent 9. A \x escape takes exactly two digits:
    // in \x20b the b is the key's own next letter.
    const std::string body =
        "homelife-prefs 1\n"
        "f \"WaterLevel\" 0x1.0bp+9\n"
        "i \"a\\x20b\" -3\n"
        "i \"q\\\"\\\\\\x0a\" 0\n";
    // The expected bytes are put together here without Seal, so the header and the layout of the
    // closing line are checked against literal text.
    EXPECT_EQ(EncodePrefs(table), body + "end 3 " + Hex8(Crc32(body)) + "\n");
    EXPECT_EQ(EncodePrefs({}), Seal(""));
}

// Each pair is tested in both directions, so text must be the one spelling the writer gives for
// value.
struct FloatSpelling {
    float value;
    const char* text;
};

TEST(PrefFloatText, SpellsEachKindOfFloatCanonicallyAndCReadsItBack) {
    // A float has 23 fraction bits, written as up to six hex digits with trailing zeros dropped.
    // Subnormals keep the exponent -126 and start with 0: the smallest is 2 * 16^-6 * 2^-126,
    // which is 2^-149.
    const FloatSpelling cases[] = {
        {534.0f, "0x1.0bp+9"},
        {1.0f, "0x1p+0"},
        {-0.5f, "-0x1p-1"},
        {0.1f, "0x1.99999ap-4"},
        {0.0f, "0x0p+0"},
        {-0.0f, "-0x0p+0"},
        {FLT_MAX, "0x1.fffffep+127"},
        {FLT_MIN, "0x1p-126"},
        {std::numeric_limits<float>::denorm_min(), "0x0.000002p-126"},
        {std::bit_cast<float>(0x007FFFFFu), "0x0.fffffep-126"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatPrefFloat(c.value), c.text);
        auto parsed = ParsePrefFloat(c.text);
        ASSERT_TRUE(parsed.has_value());
        // Bits are compared because -0.0f == 0.0f is true, and a lost sign would pass unseen.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*parsed), std::bit_cast<std::uint32_t>(c.value));
        // strtof is a second reader, independent of ParsePrefFloat. It catches a mistake that the
        // writer and its own parser share.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::strtof(c.text, nullptr)),
                  std::bit_cast<std::uint32_t>(c.value));
    }
    // Every NaN is written as plain "nan", so its sign and payload are not kept. The way back can
    // only be checked with isnan, since a NaN never equals itself.
    EXPECT_EQ(FormatPrefFloat(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(FormatPrefFloat(-std::numeric_limits<float>::signaling_NaN()), "nan");
    ASSERT_TRUE(ParsePrefFloat("nan").has_value());
    EXPECT_TRUE(std::isnan(*ParsePrefFloat("nan")));
}

TEST(PrefFloatText, EveryBitPatternSampledReadsBackIdentical) {
    // A prime stride visits every exponent and a spread of fractions in ~65k patterns.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521u) {
        // The counter has 64 bits because a 32-bit one would wrap round and never pass 0xFFFFFFFF,
        // so the loop would not end. The cast loses nothing within the loop's range.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // NaN patterns share one spelling and cannot come back with the same bits.
        if (std::isnan(value)) continue;
        auto parsed = ParsePrefFloat(FormatPrefFloat(value));
        ASSERT_TRUE(parsed.has_value()) << FormatPrefFloat(value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*parsed), bits) << FormatPrefFloat(value);
    }
}

TEST(PrefFloatText, RejectsEverySpellingButTheCanonicalOne) {
    // Several of these are valid numbers in the wrong form: 0x0.8p-125 equals 2^-126, which is
    // spelled 0x1p-126, and 0x1p-127 is subnormal, spelled 0x0.8p-126. Others do not fit a float:
    // 0x1.000001p+0 needs a 24th fraction bit, and 0x1p+128 lies above FLT_MAX.
    for (const char* text : {"",
                             "-",
                             "1.5",
                             "534",
                             "+0x1p+0",
                             "0X1p+0",
                             "0x1P+0",
                             "0x1p0",
                             "0x1p+00",
                             "0x1p-0",
                             "0x1.0p+0",
                             "0x1.p+0",
                             "0x1.ABp+0",
                             "0x1.1234567p+0",
                             "0x1.000001p+0",
                             "0x2p+0",
                             "0x1p+128",
                             "0x1p-127",
                             "0x0.8p-125",
                             "0x0p+1",
                             "0x0p-126",
                             "0x0.0p-126",
                             "inf ",
                             "-nan",
                             "Infinity",
                             "0x1p+1000",
                             "0x1p+ 1",
                             "0x1.8p+1\n"}) {
        EXPECT_FALSE(ParsePrefFloat(text).has_value()) << '"' << text << '"';
    }
}

// Each case has to fail for its own reason. Matching a fragment of the error shows that the
// intended check refused the file and not an earlier one.
struct Rejected {
    const char* name;
    std::string text;
    const char* reason;  // a fragment of the error
};

TEST(PrefsFormat, RejectsFilesTheWriterNeverProduces) {
    // One byte over the limit is the shortest key that must be refused.
    const std::string longKey(kMaxPrefKeyBytes + 1, 'k');
    const Rejected cases[] = {
        {"repeated key", Seal("i \"a\" 1\ni \"a\" 2\n"), "line 3: the key repeats"},
        {"keys out of order", Seal("i \"b\" 1\ni \"a\" 2\n"), "line 3: the keys are out of order"},
        {"unknown type", Seal("s \"a\" 1\n"), "line 2: not an entry"},
        {"unquoted key", Seal("i a 1\n"), "line 2: not an entry"},
        {"raw space in key", Seal("i \"a b\" 1\n"), "badly escaped"},
        {"raw control byte in key", Seal("i \"a\tb\" 1\n"), "badly escaped"},
        {"unknown escape", Seal("i \"a\\qb\" 1\n"), "badly escaped"},
        {"upper-case escape", Seal("i \"a\\x0A\" 1\n"), "badly escaped"},
        {"needless escape", Seal("i \"\\x41\" 1\n"), "escapes a byte that is written plainly"},
        {"key without closing quote", Seal("i \"abc\n"), "no closing quote"},
        {"key too long", Seal("i \"" + longKey + "\" 1\n"), "longer than 1024"},
        {"no value", Seal("i \"ab\"\n"), "no value"},
        {"int too large", Seal("i \"a\" 2147483648\n"), "not a 32-bit integer"},
        {"int with leading zero", Seal("i \"a\" 07\n"), "not a 32-bit integer"},
        {"negative zero int", Seal("i \"a\" -0\n"), "not a 32-bit integer"},
        {"int with plus sign", Seal("i \"a\" +7\n"), "not a 32-bit integer"},
        {"decimal float", Seal("f \"a\" 1.5\n"), "not a float"},
        {"trailing space", Seal("i \"a\" 1 \n"), "not a 32-bit integer"},
        {"windows line end", Seal("i \"a\" 1\r\n"), "not a 32-bit integer"},
        {"empty line", Seal("\n"), "line 2: not an entry"},
        {"count too high", Seal("i \"a\" 1\n", 1), "counts 2 entries, the file holds 1"},
        {"count too low", Seal("i \"a\" 1\n", -1), "counts 0 entries, the file holds 1"},
        {"text after closing line", Seal("") + "i \"a\" 1\n",
         "bytes after the closing line (line 2)"},
        {"closing line among the entries", Seal("end 0 00000000\n"), "line 2: not an entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsParseResult result = ParsePrefs(c.text);
        EXPECT_FALSE(result.ok);
        // Entries read before the fault must not leak out: in the repeated key case the first "a"
        // was well formed, yet the table has to be empty.
        EXPECT_TRUE(result.table.empty());
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

TEST(PrefsFormat, AcceptedFilesReencodeToTheSameBytes) {
    // The keys are in ascending byte order, as the reader demands, starting with the empty key.
    // The values include both ends of the int32 range, and one key is spelled "nan" to show that a
    // quoted name is not taken for a value.
    const std::string text = Seal(
        "i \"\" 0\n"
        "i \"\\x00\\x7f\\x80\\xff\" -2147483648\n"
        "f \"WaterLevel\" -0x0.000002p-126\n"
        "f \"nan\" nan\n"
        "i \"total_score\" 2147483647\n");
    PrefsParseResult result = ParsePrefs(text);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.table.size(), 5u);
    // The length 4 is needed because the key starts with a zero byte. Without it the string would
    // end there and look up the empty key, whose value is 0.
    EXPECT_EQ(std::get<std::int32_t>(result.table.at(std::string("\0\x7f\x80\xff", 4))),
              std::numeric_limits<std::int32_t>::min());
    // Comparing whole files covers the order, escapes, number spellings, count and checksum in one
    // step.
    EXPECT_EQ(EncodePrefs(result.table), text);
}

}  // namespace
}  // namespace engine
