#pragma once
// The native home of the saved prefs: one file in the player's data folder.
//
//   engine::FilePrefsStorage storage(engine::DefaultPrefsFolder());   // .../homelife/prefs.txt
//
// Save writes a temporary file of its own ("<name>.tmp.<pid>.<n>", mode 0600) beside the file,
// syncs it, renames it over the file and syncs the folder, so a crash at any moment leaves the
// old file or the new one. The folder is made (mode 0700) on the first load or save, and the
// storage then holds a lock on it: a second game on the same folder reads the saves but writes
// nothing (Load says so in `readOnly`). SetAside renames the file to "<name>.damaged", or
// "<name>.damaged.1", ".2", ... without overwriting an earlier one.

#include <filesystem>
#include <string>

#include "platform/prefs/PrefsStorage.h"

namespace engine {

/// The game's data folder: $XDG_DATA_HOME/homelife, else $HOME/.local/share/homelife (only
/// absolute values count); empty when neither is set.
std::filesystem::path DefaultPrefsFolder();

/// Makes every missing folder of `folder`, each private to its user (mode 0700); false with
/// the reason when one cannot be made.
bool MakePrivateFolders(const std::filesystem::path& folder, std::string& error);

/// The saved prefs as a file in a folder, replaced atomically.
class FilePrefsStorage final : public PrefsStorage {
public:
    /// The file `fileName` in `folder`. `fileName` must be a plain name (no '/', not "." or
    /// ".."); otherwise every operation fails and says so. With an empty `folder` nothing is
    /// saved: Load finds nothing and Save fails with the reason.
    explicit FilePrefsStorage(std::filesystem::path folder, std::string fileName = "prefs.txt");
    ~FilePrefsStorage() override;
    FilePrefsStorage(const FilePrefsStorage&) = delete;
    FilePrefsStorage& operator=(const FilePrefsStorage&) = delete;

    /// Takes the folder's lock and reads the file; the lock holder also removes the temporary
    /// files that interrupted saves left behind.
    PrefsLoadResult Load() override;
    PrefsSaveResult Save(std::string_view bytes) override;
    PrefsSetAsideResult SetAside() override;
    std::string Describe() const override { return path_.string(); }

    /// The saved file's path.
    const std::filesystem::path& Path() const { return path_; }
    /// This storage's temporary file, which Save writes before renaming it over Path().
    const std::filesystem::path& TempPath() const { return tempPath_; }

private:
    /// Takes the folder's lock once (making the folder); another holder makes this read-only.
    void LockFolder();
    void RemoveLeftoverTemps() const;

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::filesystem::path tempPath_;
    std::string tempPrefix_;  // "<name>.tmp": every writer's temporary file starts so
    std::string nameError_;   // why the file name was refused; empty when usable
    std::string readOnly_;    // why this storage writes nothing; empty for the folder's writer
    int lockFd_ = -1;         // the folder, held locked while this storage lives
    bool lockTried_ = false;
};

}  // namespace engine
