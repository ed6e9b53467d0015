#pragma once
// Where the preference store's saved file lives: a file on disk, the browser's local storage, or
// memory in tests. The store hands over whole files; a storage only moves bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Storages read at most this many bytes plus one, so that an oversized file is reported, not
/// read whole. Far above what the format itself allows (see PrefsFormat.h).
inline constexpr std::size_t kMaxPrefsFileBytes = 24u * 1024u * 1024u;

/// What a Load found.
enum class PrefsReadStatus {
    Ok,       ///< `bytes` holds the saved file
    Missing,  ///< nothing saved yet: a fresh start
    Failed,   ///< something is there but could not be read; `error` says why
};

/// The result of PrefsStorage::Load.
struct [[nodiscard]] PrefsLoadResult {
    PrefsReadStatus status = PrefsReadStatus::Missing;
    std::string bytes;
    std::string error;
    /// Non-empty when this storage may only read: why ("another instance of the game is using
    /// /home/ann/.local/share/homelife"). Saves and setting aside then fail.
    std::string readOnly;
};

/// The result of PrefsStorage::Save; on failure the previous saved file is untouched.
struct [[nodiscard]] PrefsSaveResult {
    bool ok = true;
    std::string error;
};

/// The result of PrefsStorage::SetAside.
struct [[nodiscard]] PrefsSetAsideResult {
    bool ok = true;
    std::string location;  ///< where the damaged file went, for the log
    std::string error;
};

/// Durable home of the saved prefs file.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;

    /// Reads the whole saved file (at most kMaxPrefsFileBytes + 1 bytes).
    virtual PrefsLoadResult Load() = 0;
    /// Replaces the saved file with `bytes` atomically: afterwards a Load sees either the old
    /// file or the new one, whatever happens meanwhile.
    virtual PrefsSaveResult Save(std::string_view bytes) = 0;
    /// Moves the saved file out of the way under a new name that overwrites nothing, keeping
    /// its bytes; afterwards Load reports Missing.
    virtual PrefsSetAsideResult SetAside() = 0;
    /// Where the saved file lives, for log lines ("/home/ann/.local/share/homelife/prefs.txt").
    virtual std::string Describe() const = 0;
};

}  // namespace engine
