#pragma once
// Splitting text into lines, pieces and words, and writing a number as a person reads it,
// without the standard streams: the browser's program then carries none of their locale
// machinery (some 50 KB of code).
//
//   for (const std::string& line : SplitPieces(text, '\n')) ...   // as std::getline reads them
//   Words(" a  b\t c") == {"a", "b", "c"}
//   ShortNumber(0.5) == "0.5"                                       // as a stream writes it

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces between `separator`s, as repeated std::getline reads them: no piece after a last
/// separator, none at all for empty text.
std::vector<std::string> SplitPieces(std::string_view text, char separator);
/// The words of `text`, parted by spaces, tabs and line breaks.
std::vector<std::string> Words(std::string_view text);
/// `value` with six significant digits, as a stream writes a double by default ("%g").
std::string ShortNumber(double value);

}  // namespace engine
