/*
 * Turns a preference table into the text of the saved file and back. EncodePrefs writes a header,
 * one line per entry in key order, and a closing line with the entry count and a CRC of everything
 * before it. ParsePrefs checks the frame first (size, header, version, closing line, CRC) and only
 * then reads the entries through ParseEntry. It accepts just the spelling the encoder produces, so
 * escapes, numbers and key order have one valid form. The first problem found ends the parse with
 * a reason and no table.
 */
#include "platform/prefs/PrefsFormat.h"

#include <algorithm>

#include <cstdint>
#include <optional>

#include "platform/log/MessageText.h"
#include "platform/prefs/Crc32.h"
#include "platform/prefs/PrefFloatText.h"

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// The space belongs to the word, so a line starting with "ended" does not match. Entry lines start
// with 'i' or 'f' and cannot be mistaken for it.
constexpr std::string_view kClosingWord = "end ";

// The writer and the parser share this test, which keeps them agreed on what is escaped. Space
// (0x20) is not plain, so a quoted key contains no raw space or line end.
bool IsPlainKeyByte(unsigned char c) {
    return c >= 0x21 && c <= 0x7E && c != '"' && c != '\\';
}

// Uppercase digits are refused, since the writer uses lowercase ones only.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void AppendQuotedKey(std::string& out, std::string_view key) {
    out += '"';
    for (char ch : key) {
        // Without the cast, a byte above 0x7F could be negative where char is signed, and `c >> 4`
        // would index before the digit table. The key `a b` comes out as "a\x20b".
        const auto c = static_cast<unsigned char>(ch);
        if (IsPlainKeyByte(c)) {
            out += ch;
        } else if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else {
            out += "\\x";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xFu];
        }
    }
    out += '"';
}

std::string Hex8(std::uint32_t value) {
    std::string text(8, '0');
    // Fills from the right, four bits a step, leaving zeros in front: 0x1f gives "0000001f".
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kHexDigits[value & 0xFu];
    return text;
}

// A decimal number as the writer spells it: no sign, no leading zeros, at most `maxDigits`.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::size_t maxDigits) {
    // Callers allow at most 10 digits, so the 64-bit sum below cannot overflow. "0" passes, "007"
    // does not.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    if (text.size() > 1 && text.front() == '0') return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    auto magnitude = ParseUnsigned(text, 10);
    if (!magnitude) return std::nullopt;
    if (negative && *magnitude == 0) return std::nullopt;  // "-0" is spelled "0"
    // The negative range reaches one further: "-2147483648" passes, "2147483648" does not. The
    // sign is applied in 64 bits because that magnitude does not fit an int32.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (*magnitude > limit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*magnitude)
                                              : static_cast<std::int64_t>(*magnitude));
}

std::optional<std::uint32_t> ParseHex8(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        int v = HexValue(c);
        if (v < 0) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(v);
    }
    return value;
}

struct EntryLine {
    std::string key;
    PrefValue value;
};

// Parses `i "key" 12` / `f "key" 0x1p+0`; returns a reason on failure.
std::optional<EntryLine> ParseEntry(std::string_view line, std::string& reason) {
    // Six characters is the shortest entry, an empty key with a one-digit value: `i "" 5`. The
    // size test comes first, so the three index reads stay inside the line.
    if (line.size() < 6 || (line[0] != 'i' && line[0] != 'f') || line[1] != ' ' || line[2] != '"') {
        reason = "not an entry (expected: i|f \"key\" value)";
        return std::nullopt;
    }
    EntryLine entry;
    std::size_t i = 3;
    for (;;) {
        if (i >= line.size()) {
            reason = "the key has no closing quote";
            return std::nullopt;
        }
        const char ch = line[i];
        if (ch == '"') break;
        // Each branch consumes one whole spelling of a byte: one character if plain, two for an
        // escaped quote or backslash, four for a hex escape. The length tests keep the look-ahead
        // inside the line.
        if (IsPlainKeyByte(static_cast<unsigned char>(ch))) {
            entry.key += ch;
            ++i;
        } else if (ch == '\\' && i + 1 < line.size() &&
                   (line[i + 1] == '\\' || line[i + 1] == '"')) {
            entry.key += line[i + 1];
            i += 2;
        } else if (ch == '\\' && i + 3 < line.size() && line[i + 1] == 'x' &&
                   HexValue(line[i + 2]) >= 0 && HexValue(line[i + 3]) >= 0) {
            // For \x20 this is 2 * 16 + 0 = 32, a space. \x41 is refused below, because 'A' is
            // written plainly and a second spelling would break the one-form rule.
            const int byte = HexValue(line[i + 2]) * 16 + HexValue(line[i + 3]);
            if (IsPlainKeyByte(static_cast<unsigned char>(byte)) || byte == '"' || byte == '\\') {
                reason = "the key escapes a byte that is written plainly";
                return std::nullopt;
            }
            entry.key += static_cast<char>(byte);
            i += 4;
        } else {
            reason = "the key holds an unescaped or badly escaped byte";
            return std::nullopt;
        }
        // Checked after every byte, so an overlong key stops the loop at one byte past the limit;
        // a key of exactly the limit passes.
        if (entry.key.size() > kMaxPrefKeyBytes) {
            reason = "the key is longer than " + std::to_string(kMaxPrefKeyBytes) + " bytes";
            return std::nullopt;
        }
    }
    ++i;  // closing quote
    if (i >= line.size() || line[i] != ' ') {
        reason = "no value after the key";
        return std::nullopt;
    }
    // May be empty when the line ends after the space; the number parsers refuse that, as they do
    // a second space.
    const std::string_view valueText = line.substr(i + 1);
    if (line[0] == 'i') {
        auto value = ParseInt32(valueText);
        if (!value) {
            reason = "the value is not a 32-bit integer";
            return std::nullopt;
        }
        entry.value = *value;
    } else {
        auto value = ParsePrefFloat(valueText);
        if (!value) {
            reason = "the value is not a float";
            return std::nullopt;
        }
        entry.value = *value;
    }
    return entry;
}

// Returns an empty table, so entries read before the problem do not reach the caller.
PrefsParseResult Fail(std::string reason) {
    return {false, {}, std::move(reason)};
}

std::string AtLine(std::size_t line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

}  // namespace

std::string PrefKeyProblem(std::string_view key) {
    // The limit counts bytes, not characters: an accented letter may take two or more.
    if (key.size() > kMaxPrefKeyBytes)
        return "a key of " + std::to_string(key.size()) + " bytes is too long (at most " +
               std::to_string(kMaxPrefKeyBytes) + ")";
    if (!IsValidUtf8(key)) return "the key is not valid UTF-8";
    return "";
}

std::string EncodePrefs(const PrefTable& table) {
    std::string text;
    // Only an estimate to save reallocations; longer keys still fit, as the string grows.
    text.reserve(32 + table.size() * 40);
    text += kPrefsMagic;
    text += ' ';
    text += std::to_string(kPrefsFormatVersion);
    text += '\n';
    // The map's order gives the strictly rising keys that ParsePrefs demands.
    for (const auto& [key, value] : table) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            text += "i ";
            AppendQuotedKey(text, key);
            text += ' ';
            text += std::to_string(*i);
        } else {
            text += "f ";
            AppendQuotedKey(text, key);
            text += ' ';
            text += FormatPrefFloat(std::get<float>(value));
        }
        text += '\n';
    }
    // Taken before the closing line is added, so it covers the header and entries up to the last
    // line end, the same range ParsePrefs checks.
    const std::uint32_t crc = Crc32(text);
    text += kClosingWord;
    text += std::to_string(table.size());
    text += ' ';
    text += Hex8(crc);
    text += '\n';
    return text;
}

PrefsParseResult ParsePrefs(std::string_view text) {
    if (text.empty()) return Fail("the file is empty");
    if (text.size() > kMaxPrefsFileBytes) {
        return Fail("the file is larger than " + std::to_string(kMaxPrefsFileBytes) + " bytes");
    }

    // Header: "homelife-prefs <version>".
    const std::size_t headerEnd = text.find('\n');
    // Without a line end this is the whole text. The magic is compared first, so a foreign file is
    // reported as such and not as a cut-off header.
    const std::string_view header = text.substr(0, headerEnd);
    const std::string magic = std::string(kPrefsMagic) + ' ';
    if (header.substr(0, magic.size()) != magic) {
        return Fail("line 1: not a prefs file (no '" + std::string(kPrefsMagic) + "' header)");
    }
    if (headerEnd == std::string_view::npos) return Fail("the file ends inside its header");
    auto version = ParseUnsigned(header.substr(magic.size()), 9);
    if (!version) return Fail("line 1: unreadable format version");
    // Comes before the closing line and CRC checks, so a file of another version is reported by
    // its version and not as damaged.
    if (*version != static_cast<std::uint64_t>(kPrefsFormatVersion)) {
        return Fail("line 1: format version " + std::to_string(*version) + ", this build reads " +
                    std::to_string(kPrefsFormatVersion));
    }

    // Closing line: "end <count> <crc>", last, with its line end.
    if (text.back() != '\n') return Fail("the last line is cut off (the file is truncated)");
    // The search starts before the final line end and so finds the one ahead of the last line. If
    // the header is the only line, nothing is found, and npos + 1 wraps to 0, which the next test
    // catches.
    const std::size_t closingStart = text.rfind('\n', text.size() - 2) + 1;
    if (closingStart <= headerEnd) return Fail("the file ends after its header (truncated)");
    const std::string_view closing = text.substr(closingStart, text.size() - 1 - closingStart);
    // In "end 2 0000001f" the search starts at index 4 and finds the space at 5, so the count is
    // "2" and the CRC starts at 6.
    const std::size_t countEnd = closing.find(' ', kClosingWord.size());
    if (closing.substr(0, kClosingWord.size()) != kClosingWord ||
        countEnd == std::string_view::npos) {
        // A closing line further up: something was added after the end, nothing is missing.
        const std::size_t earlier = text.rfind("\nend ", closingStart - 1);
        if (earlier != std::string_view::npos && earlier >= headerEnd) {
            const auto line = std::count(text.begin(), text.begin() + earlier + 1, '\n') + 1;
            return Fail("bytes after the closing line (line " + std::to_string(line) + ")");
        }
        return Fail("no closing line (the file is truncated)");
    }
    auto count =
        ParseUnsigned(closing.substr(kClosingWord.size(), countEnd - kClosingWord.size()), 9);
    auto savedCrc = ParseHex8(closing.substr(countEnd + 1));
    if (!count || !savedCrc) return Fail("unreadable closing line (the file is truncated)");
    const std::uint32_t actualCrc = Crc32(text.substr(0, closingStart));
    if (actualCrc != *savedCrc) {
        return Fail("checksum mismatch (saved " + Hex8(*savedCrc) + ", content gives " +
                    Hex8(actualCrc) + ")");
    }

    // Entries, strictly increasing by key.
    PrefsParseResult result;
    std::size_t lineNumber = 1;
    std::size_t pos = headerEnd + 1;
    std::string reason;
    while (pos < closingStart) {
        ++lineNumber;
        // Always finds a line end, since the byte just before `closingStart` is one.
        const std::size_t end = text.find('\n', pos);
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() > kMaxPrefLineBytes)
            return Fail(AtLine(lineNumber, "the line is too long"));
        // Tested before the entry is added, so exactly kMaxPrefEntries entries pass and one more
        // fails.
        if (result.table.size() == kMaxPrefEntries) {
            return Fail("more than " + std::to_string(kMaxPrefEntries) + " entries");
        }
        auto entry = ParseEntry(line, reason);
        if (!entry) return Fail(AtLine(lineNumber, reason));
        if (!result.table.empty()) {
            // Keys arrive in rising order, so the table's last key is the previous line's, and one
            // comparison finds repeats as well as disorder.
            const std::string& previous = result.table.rbegin()->first;
            if (entry->key == previous) return Fail(AtLine(lineNumber, "the key repeats"));
            if (entry->key < previous) return Fail(AtLine(lineNumber, "the keys are out of order"));
        }
        // The key was just shown to be the greatest, so the end is the right hint and spares a
        // search.
        result.table.emplace_hint(result.table.end(), std::move(entry->key), entry->value);
    }
    // The closing line lies outside the CRC, so a wrong count can get this far with a matching
    // checksum.
    if (*count != result.table.size()) {
        return Fail("the closing line counts " + std::to_string(*count) +
                    " entries, the file holds " + std::to_string(result.table.size()));
    }
    result.ok = true;
    return result;
}

}  // namespace engine
