#pragma once
// The player's blackboard tables: the trigger-volume tags with their log lines and flags, and
// the order in which scene start clears the flags.

#include <array>
#include <string_view>

namespace game {

/// One row of the trigger-tag table: the tag of the entered volume, the log line (empty for
/// none) and the flag it raises.
struct LocationTag {
    std::string_view tag;
    std::string_view logLine;
    bool* flag;
};

/// Every trigger tag the player reacts to, in the order they are compared.
const std::array<LocationTag, 29>& LocationTags();

/// The 33 bool statics of the player controller, in the order scene start clears them.
const std::array<bool*, 33>& ClearedFlags();

/// The same 33 flags by name, in declaration order (for the trace's state).
struct NamedFlag {
    std::string_view name;
    bool* flag;
};
const std::array<NamedFlag, 33>& NamedFlags();

}  // namespace game
