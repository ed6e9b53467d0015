#pragma once
// Whether ads may run on this operating system: no when its description contains an entry of
// the exclusion list (case-sensitive). Empty entries are ignored: a blank line in a scene's list
// would otherwise match every system and turn ads off everywhere.

#include <string>
#include <vector>

namespace game {

inline bool OsAllowsAds(const std::string& description, const std::vector<std::string>& excluded) {
    for (const std::string& entry : excluded) {
        if (!entry.empty() && description.find(entry) != std::string::npos) return false;
    }
    return true;
}

}  // namespace game
