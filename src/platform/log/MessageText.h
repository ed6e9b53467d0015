#pragma once
// Pieces of outside text quoted in messages, cut to a readable length: a 10 MB key in a data
// file must not become a 10 MB log line.
//
//   "unknown field " + engine::QuoteForMessage(key)   // "unknown field \"aaaa…\" (10485760 bytes)"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Longest piece of outside text a message quotes whole, in bytes.
inline constexpr std::size_t kMaxQuotedBytes = 80;

/// `text` in double quotes; longer than kMaxQuotedBytes, its start, an ellipsis and its size.
/// The cut never splits a UTF-8 sequence.
std::string QuoteForMessage(std::string_view text);

/// `text` itself, or cut as QuoteForMessage cuts it (without the quotes).
std::string ShortForMessage(std::string_view text);

/// `text` itself when at most `maxBytes` long; else its start and end around a note of how much
/// was left out ("... (10485700 bytes left out) ..."). For a message or a JSON path built from
/// outside text, whose start and end tell what it is about.
std::string CapForMessage(std::string_view text, std::size_t maxBytes = 1024);

/// `text` with every byte that starts no well-formed UTF-8 sequence replaced by U+FFFD, then cut
/// to at most `maxBytes` between two characters.
std::string ToValidUtf8(std::string_view text, std::size_t maxBytes);

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine
