#pragma once
// Reads a whole data file (a scene, a prefab, the build list, a script) safely: only a regular
// file is read, it is opened without blocking (a FIFO or a device in its place never hangs the
// game), and nothing larger than the reader's cap is taken in.
//
//   engine::FileText scene = engine::ReadRegularFile(path, engine::kMaxSceneFileBytes);
//   if (!scene.ok) return path.string() + ": the scene file " + scene.error;
//   // "... is a folder, not a file", "... does not exist", "... is larger than 16777216 bytes"

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// What ReadRegularFile found.
struct [[nodiscard]] FileText {
    bool ok = false;
    bool missing = false;  ///< nothing is there at all
    std::string text;      ///< the whole file when ok
    std::string error;     ///< why not, as a predicate: "is a FIFO, not a regular file"
};

/// Whether a symbolic link in the file's own place is followed. The saves and the settings beside
/// them are not: the data folder holds them as they are, as the prefs file is read.
enum class Links { Follow, Refuse };

/// Reads `file` whole if it is a regular file of at most `maxBytes` bytes.
FileText ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                         Links links = Links::Follow);

/// The size caps of the readers, far above what the game's own files need.
inline constexpr std::size_t kMaxSceneFileBytes = 16u * 1024u * 1024u;  ///< a scene or prefab
inline constexpr std::size_t kMaxBuildListBytes = 1024u * 1024u;        ///< build.json
inline constexpr std::size_t kMaxAdSettingsBytes = 1024u * 1024u;       ///< ads.json

}  // namespace engine
