#pragma once
// The saved prefs file: versioned text with a checksum (docs/prefs.md).
//
//   homelife-prefs 1
//   f "WaterLevel" 0x1.0bp+9
//   i "total_score" 120
//   end 2 a04429ae
//
// One entry per line, sorted by key: the type ('i' int32, 'f' float), the key in double quotes
// with \\, \" and \xhh escapes (every byte outside '!'..'~' is escaped, spaces included), and the
// value (decimal int, hexadecimal float, see PrefFloatText.h). The closing line holds the entry
// count and the CRC-32 of every byte before it, in lower-case hex. The reader accepts only what
// the writer produces, so a file that parses re-encodes to the same bytes.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/prefs/PrefValue.h"
#include "platform/prefs/PrefsStorage.h"

namespace engine {

inline constexpr std::string_view kPrefsMagic = "homelife-prefs";
/// The format version this build writes and reads.
inline constexpr int kPrefsFormatVersion = 1;
/// Longest key the store accepts, in bytes.
inline constexpr std::size_t kMaxPrefKeyBytes = 1024;
/// Most entries the store holds.
inline constexpr std::size_t kMaxPrefEntries = 4096;
/// Longest entry line: type, quotes, spaces, a fully escaped key, the longest value, line end.
inline constexpr std::size_t kMaxPrefLineBytes = 1 + 1 + 1 + 4 * kMaxPrefKeyBytes + 1 + 1 + 16 + 1;
static_assert(kMaxPrefEntries * kMaxPrefLineBytes + 64 < kMaxPrefsFileBytes,
              "a full store must fit in what storages read");

/// The result of ParsePrefs: the entries, or what is wrong and where.
struct [[nodiscard]] PrefsParseResult {
    bool ok = false;
    PrefTable table;
    std::string error;  ///< e.g. "line 4: checksum mismatch"; empty when ok
};

/// Why `key` cannot be a pref key ("the key is not valid UTF-8"), or "" when it can: at most
/// kMaxPrefKeyBytes long and valid UTF-8, so that every writer of the game's state can spell it.
std::string PrefKeyProblem(std::string_view key);

/// The file text of `table`. Every key must be at most kMaxPrefKeyBytes long and the table at
/// most kMaxPrefEntries large (the store refuses anything else).
std::string EncodePrefs(const PrefTable& table);

/// Reads a file written by EncodePrefs; rejects anything else with a reason.
PrefsParseResult ParsePrefs(std::string_view text);

}  // namespace engine
