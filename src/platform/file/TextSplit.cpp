/*
 * Cuts text by position with find and substr, copying each piece into a string of its own, so the
 * results outlive the text passed in.
 */
#include "platform/file/TextSplit.h"

#include <cstdio>

namespace engine {

std::vector<std::string> SplitPieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // For "a,,b," this yields "a", "" and "b": after the last comma start equals the size, 5, and
    // the loop ends.
    while (start < text.size()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::size_t start = text.find_first_not_of(kSpace);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kSpace, start);
        // For the last word end is npos, and substr cuts the oversized count at the end of the
        // text.
        words.emplace_back(text.substr(start, end - start));
        start = end == std::string_view::npos ? end : text.find_first_not_of(kSpace, end);
    }
    return words;
}

std::string ShortNumber(double value) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%g", value);
    return std::string(text, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace engine
