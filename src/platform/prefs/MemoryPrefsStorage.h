#pragma once
// A PrefsStorage held in memory, for tests and the fuzzer: it counts its calls and can be told
// to fail, so a test can see exactly when the store touches storage.

#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStorage.h"

namespace engine {

/// In-memory saved file with call counters and failure switches.
class MemoryPrefsStorage final : public PrefsStorage {
public:
    MemoryPrefsStorage() = default;
    /// Starts with `bytes` as the saved file.
    explicit MemoryPrefsStorage(std::string bytes) : file(std::move(bytes)) {}

    PrefsLoadResult Load() override;
    PrefsSaveResult Save(std::string_view bytes) override;
    PrefsSetAsideResult SetAside() override;
    std::string Describe() const override { return "memory"; }

    std::optional<std::string> file;    ///< the saved file; empty optional = nothing saved
    std::vector<std::string> setAside;  ///< files moved aside, oldest first
    int loads = 0;                      ///< calls to Load
    int saves = 0;                      ///< calls to Save, failed ones included
    bool failLoad = false;              ///< Load reports Failed
    bool failSave = false;              ///< Save fails and keeps the old file
    bool failSetAside = false;          ///< SetAside fails and keeps the file
};

}  // namespace engine
