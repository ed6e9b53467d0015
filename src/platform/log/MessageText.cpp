/*
 * Cuts, checks and repairs outside text before it goes into a message, working on bytes but
 * keeping UTF-8 characters whole. SequenceAt is the one strict decoder: IsValidUtf8 stops at its
 * first 0, while ToValidUtf8 puts a replacement character there and goes on. The cutting functions
 * only look for continuation bytes, so they accept malformed text too and pass it through
 * unrepaired.
 */
#include "platform/log/MessageText.h"

namespace engine {
namespace {

// Length of the UTF-8 sequence that starts at `text[i]`, 0 when none starts there.
std::size_t SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // ASCII is a sequence of one. Leads 0x80 to 0xC1 fall through to the final else: continuation
    // bytes, and two leads that could only begin overlong forms.
    if (lead < 0x80) return 1;
    std::size_t size = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; this check also keeps the
    // reads below in bounds.
    if (i + size > text.size()) return 0;
    // Only the second byte has a narrowed range: E0 80 80 fails here because low is 0xA0.
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < size; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return size;
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string CapForMessage(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t head = maxBytes / 2;
    // With the default 1024, up to 512 bytes of the start and 256 of the end stay, which leaves
    // room for the note.
    std::size_t tail = text.size() - maxBytes / 4;
    while (head > 0 && IsContinuation(text[head]))
        --head;
    // The tail moves forward while the head moves back, so a character on either cut is left out
    // whole and counted in the note.
    while (tail < text.size() && IsContinuation(text[tail]))
        ++tail;
    return std::string(text.substr(0, head)) + "\xE2\x80\xA6 (" + std::to_string(tail - head) +
           " bytes left out) \xE2\x80\xA6" + std::string(text.substr(tail));
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t size = SequenceAt(text, i);
        if (size == 0) return false;
        i += size;
    }
    return true;
}

std::string ToValidUtf8(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t size = SequenceAt(text, i);
        const std::string_view piece = size ? text.substr(i, size) : "\xEF\xBF\xBD";
        // Stops at the first piece that does not fit, even if a later, shorter one would.
        if (out.size() + piece.size() > maxBytes) break;
        out += piece;
        // A bad byte advances by one, so decoding resumes at the very next byte.
        i += size ? size : 1;
    }
    return out;
}

std::string ShortForMessage(std::string_view text) {
    if (text.size() <= kMaxQuotedBytes) return std::string(text);
    // The 16 bytes make room for the note: 81 bytes of ASCII become 64 plus a 14-byte note.
    std::size_t cut = kMaxQuotedBytes - 16;
    // Back up over continuation bytes so that the cut falls between characters.
    while (cut > 0 && IsContinuation(text[cut]))
        --cut;
    return std::string(text.substr(0, cut)) + "\xE2\x80\xA6 (" + std::to_string(text.size()) +
           " bytes)";
}

std::string QuoteForMessage(std::string_view text) {
    if (text.size() <= kMaxQuotedBytes) return "\"" + std::string(text) + "\"";
    std::string shortText = ShortForMessage(text);
    // Searches from the back because the text may hold an ellipsis of its own; the added one is
    // the last. It is 3 bytes long, so the closing quote lands after it and before the size.
    const std::size_t ellipsis = shortText.rfind("\xE2\x80\xA6");
    return "\"" + shortText.substr(0, ellipsis + 3) + "\"" + shortText.substr(ellipsis + 3);
}

}  // namespace engine
