// The text helpers behind the readers' messages and the pref keys: which bytes are UTF-8, and how
// a huge piece of outside text is cut for a message.

#include "platform/log/MessageText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

TEST(MessageText, ValidUtf8IsWhatEveryJsonWriterCanSpell) {
    const struct {
        std::string text;
        bool valid;
    } rows[] = {
        {"", true},
        {"total_score", true},
        {std::string("nul\0byte", 8), true},
        {"\xc3\xa9", true},           // é
        {"\xe2\x82\xac", true},       // €
        {"\xf0\x9f\x8d\xbc", true},   // a baby bottle, 4 bytes
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF, the last
        {"\xff", false},              // never in UTF-8
        {"\x80", false},              // a continuation with no lead
        {"\xc3", false},              // cut off
        {"caf\xc3", false},           // cut off at the end
        {"\xc0\xaf", false},          // overlong "/"
        {"\xe0\x80\xaf", false},      // overlong, 3 bytes
        {"\xf0\x80\x80\xaf", false},  // overlong, 4 bytes
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xc3\x28", false},          // a lead without its continuation
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsValidUtf8(row.text), row.valid) << testing::PrintToString(row.text);
}

TEST(MessageText, HugeTextIsCutBetweenCharactersAndSaysHowBig) {
    EXPECT_EQ(QuoteForMessage("fill"), "\"fill\"");
    const std::string huge = std::string(10 << 20, 'k');
    const std::string quoted = QuoteForMessage(huge);
    EXPECT_LT(quoted.size(), 2 * kMaxQuotedBytes);
    EXPECT_NE(quoted.find("(10485760 bytes)"), std::string::npos) << quoted;

    // A cut never splits a character, so the message stays UTF-8.
    std::string accents;
    while (accents.size() < 100000)
        accents += "\xc3\xa9";
    for (const std::string& text : {ShortForMessage("k" + accents), CapForMessage("k" + accents)})
        EXPECT_TRUE(IsValidUtf8(text)) << text.substr(0, 100);
    const std::string capped = CapForMessage("start " + huge + " end", 1024);
    EXPECT_LT(capped.size(), 1100u);
    EXPECT_EQ(capped.rfind("start ", 0), 0u);
    EXPECT_EQ(capped.substr(capped.size() - 4), " end");

    // Made valid: what is not UTF-8 becomes U+FFFD, and the cap holds whole characters only.
    EXPECT_EQ(ToValidUtf8("a\xff"
                          "b",
                          100),
              "a\xef\xbf\xbd"
              "b");
    EXPECT_EQ(ToValidUtf8("\xff\xff", 4), "\xef\xbf\xbd");
}

}  // namespace
