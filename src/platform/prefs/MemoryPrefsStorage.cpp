/*
 * Keeps the saved bytes in one optional string. Each failure switch is tested before anything is
 * changed, so a simulated failure leaves the data as it was.
 */
#include "platform/prefs/MemoryPrefsStorage.h"

namespace engine {

PrefsLoadResult MemoryPrefsStorage::Load() {
    ++loads;
    if (failLoad) return {PrefsReadStatus::Failed, {}, "simulated read failure", {}};
    if (!file) return {PrefsReadStatus::Missing, {}, {}, {}};
    // The extra byte lets an oversized file still show as over the limit.
    return {PrefsReadStatus::Ok, file->substr(0, kMaxPrefsFileBytes + 1), {}, {}};
}

PrefsSaveResult MemoryPrefsStorage::Save(std::string_view bytes) {
    ++saves;
    if (failSave) return {false, "simulated write failure"};
    file = std::string(bytes);
    return {};
}

PrefsSetAsideResult MemoryPrefsStorage::SetAside() {
    if (failSetAside) return {false, {}, "simulated rename failure"};
    setAside.push_back(file.value_or(""));
    file.reset();
    return {true, "memory (set aside #" + std::to_string(setAside.size()) + ")", {}};
}

}  // namespace engine
