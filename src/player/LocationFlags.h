#pragma once
// The player's blackboard tables, all made from the one flag list (LocationFlagList.h): the
// trigger-volume tags with their log lines and flags, the flags by name, and the clearing list.

#include <array>
#include <cstddef>
#include <string_view>

#include "player/LocationFlagList.h"

namespace game {

#define HL_COUNT_FLAG(name, tag, logLine) +1
#define HL_COUNT_TAG(name, tag, logLine) +(std::string_view(tag).empty() ? 0 : 1)
/// How many flags the blackboard holds, and how many of them a trigger volume raises.
inline constexpr std::size_t kLocationFlagCount = 0 HL_LOCATION_FLAGS(HL_COUNT_FLAG);
inline constexpr std::size_t kLocationTagCount = 0 HL_LOCATION_FLAGS(HL_COUNT_TAG);
#undef HL_COUNT_FLAG
#undef HL_COUNT_TAG

/// One row of the trigger-tag table: the tag of the entered volume, the log line (empty for
/// none) and the flag it raises.
struct LocationTag {
    std::string_view tag;
    std::string_view logLine;
    bool* flag;
};

/// Every trigger tag the player reacts to, in list order.
const std::array<LocationTag, kLocationTagCount>& LocationTags();

/// Every flag, in the order scene start clears them (list order).
const std::array<bool*, kLocationFlagCount>& ClearedFlags();

/// The same flags by name, in declaration order (for the trace's state).
struct NamedFlag {
    std::string_view name;
    bool* flag;
};
const std::array<NamedFlag, kLocationFlagCount>& NamedFlags();

}  // namespace game
