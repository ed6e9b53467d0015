#pragma once
// The scenes the game can load: build position -> scene name -> file under assets/scenes/.
// Only names in this list are ever loaded; no name reaches the file system unchecked.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct BuildEntry {
    std::string name;
    std::string file;  ///< a plain file name in the scenes folder
};

class BuildList {
public:
    /// Reads assets/scenes/build.json; on failure returns nullopt and sets `error`.
    static std::optional<BuildList> Load(const std::filesystem::path& scenesDir,
                                         std::string& error);

    const std::vector<BuildEntry>& entries() const { return entries_; }
    int IndexOf(const std::string& name) const;
    const BuildEntry* At(int index) const;
    std::filesystem::path PathOf(const BuildEntry& e) const { return dir_ / e.file; }

    /// A file or prefab name that is safe to join to a folder: letters, digits, '_', '-', '.'
    /// with no leading dot and no path separators.
    static bool IsPlainFileName(const std::string& name);

private:
    std::filesystem::path dir_;
    std::vector<BuildEntry> entries_;
};

}  // namespace engine
