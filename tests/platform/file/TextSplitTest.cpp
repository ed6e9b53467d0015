// Text split as the standard streams split it, and numbers written as a stream writes them:
// the score reader and the script reader give the same messages and pieces as before.

#include "platform/file/TextSplit.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

std::vector<std::string> ByGetline(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

TEST(TextSplit, PiecesAreThoseGetlineReads) {
    for (const std::string text : {"", "a", "a|b", "a|b|", "|", "||a||", "a\r|b"})
        EXPECT_EQ(SplitPieces(text, '|'), ByGetline(text, '|')) << text;
}

TEST(TextSplit, WordsArePartedByAnyWhiteSpace) {
    EXPECT_EQ(Words(" C  G\tAm\n\rF "), (std::vector<std::string>{"C", "G", "Am", "F"}));
    EXPECT_TRUE(Words(" \t\n").empty());
    EXPECT_TRUE(Words("").empty());
}

TEST(TextSplit, NumbersReadAsAStreamWritesThem) {
    for (double v : {0.0, 0.5, 4.0, -1.25, 3600.0, 1e-7, 123456789.0, 1.0 / 3.0}) {
        std::ostringstream stream;
        stream << v;
        EXPECT_EQ(ShortNumber(v), stream.str());
    }
}

}  // namespace
}  // namespace engine
