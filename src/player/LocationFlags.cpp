/*
 * Expands the one flag list into tables that point at the controller's static flags. Two constant
 * arrays hold the names with the flag addresses, and the tags with the log lines; each accessor
 * builds its table from them on the first call and returns that same table afterwards.
 */
#include "player/LocationFlags.h"

#include "player/RigidbodyFirstPersonController.h"

namespace game {

using P = RigidbodyFirstPersonController;

namespace {

constexpr NamedFlag kNamed[] = {
#define HL_NAMED(name, tag, logLine) {#name, &P::name},
    HL_LOCATION_FLAGS(HL_NAMED)
#undef HL_NAMED
};

struct FlagRow {
    std::string_view tag;
    std::string_view logLine;
};
constexpr FlagRow kRows[] = {
#define HL_ROW(name, tag, logLine) {tag, logLine},
    HL_LOCATION_FLAGS(HL_ROW)
#undef HL_ROW
};
// Both arrays expand the same list, so an index means the same flag in each; the pairing below
// relies on it.
static_assert(std::size(kNamed) == kLocationFlagCount && std::size(kRows) == kLocationFlagCount);

}  // namespace

const std::array<LocationTag, kLocationTagCount>& LocationTags() {
    static const std::array<LocationTag, kLocationTagCount> kTags = [] {
        std::array<LocationTag, kLocationTagCount> tags{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < kLocationFlagCount; ++i) {
            // A flag without a tag, such as isFoodInHand, gets no row. The header counts tags by
            // the same test, so n ends at the table's size.
            if (!kRows[i].tag.empty()) tags[n++] = {kRows[i].tag, kRows[i].logLine, kNamed[i].flag};
        }
        return tags;
    }();
    return kTags;
}

const std::array<bool*, kLocationFlagCount>& ClearedFlags() {
    static const std::array<bool*, kLocationFlagCount> kOrder = [] {
        std::array<bool*, kLocationFlagCount> flags{};
        for (std::size_t i = 0; i < kLocationFlagCount; ++i)
            flags[i] = kNamed[i].flag;
        return flags;
    }();
    return kOrder;
}

const std::array<NamedFlag, kLocationFlagCount>& NamedFlags() {
    static const std::array<NamedFlag, kLocationFlagCount> kFlags = std::to_array(kNamed);
    return kFlags;
}

}  // namespace game
