#pragma once
// The native home of the saved prefs: one file in the player's data folder.
//
//   engine::FilePrefsStorage storage(engine::DefaultPrefsFolder());   // .../homelife/prefs.txt
//
// Save writes "<name>.tmp" beside the file (mode 0600), syncs it, renames it over the file and
// syncs the folder, so a crash at any moment leaves the old file or the new one. The folder is
// made (mode 0700) on the first save. SetAside renames the file to "<name>.damaged", or
// "<name>.damaged.1", ".2", ... without overwriting an earlier one.

#include <filesystem>
#include <string>

#include "platform/prefs/PrefsStorage.h"

namespace engine {

/// The game's data folder: $XDG_DATA_HOME/homelife, else $HOME/.local/share/homelife (only
/// absolute values count); empty when neither is set.
std::filesystem::path DefaultPrefsFolder();

/// The saved prefs as a file in a folder, replaced atomically.
class FilePrefsStorage final : public PrefsStorage {
public:
    /// The file `fileName` in `folder`. `fileName` must be a plain name (no '/', not "." or
    /// ".."); otherwise every operation fails and says so. With an empty `folder` nothing is
    /// saved: Load finds nothing and Save fails with the reason.
    explicit FilePrefsStorage(std::filesystem::path folder, std::string fileName = "prefs.txt");

    /// Reads the file; also removes a temporary file that an interrupted Save left behind.
    PrefsLoadResult Load() override;
    PrefsSaveResult Save(std::string_view bytes) override;
    PrefsSetAsideResult SetAside() override;
    std::string Describe() const override { return path_.string(); }

    /// The saved file's path.
    const std::filesystem::path& Path() const { return path_; }
    /// The temporary file Save writes before renaming it over Path().
    const std::filesystem::path& TempPath() const { return tempPath_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path tempPath_;
    std::string nameError_;  // why the file name was refused; empty when usable
};

}  // namespace engine
