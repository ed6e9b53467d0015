#pragma once
// Scene files as the browser bundle carries them: the same values with no comments, spaces or
// line breaks. The files in the repository stay readable; the game parses about half the bytes
// at start. tools/scene_pack runs this at build time for every scene and prefab folder.
//
//   engine::CompactResult r = engine::CompactSceneFiles("assets/scenes", "build/packed/scenes");
//   if (!r.error.empty()) return Fail(r.error);  // "assets/scenes/X.json: /: malformed JSON ..."

#include <filesystem>
#include <string>

namespace engine {

/// What CompactSceneFiles did.
struct [[nodiscard]] CompactResult {
    int written = 0;    ///< .json files written compact
    int removed = 0;    ///< stale .json files of `to` that `from` no longer has
    std::string error;  ///< empty when every file was written
};

/// Writes every .json file of the folder `from` into the folder `to` (made if missing) as
/// compact JSON, and removes the .json files of `to` that `from` does not have. Stops at the
/// first file that cannot be read or is no JSON, naming it and where it goes wrong.
CompactResult CompactSceneFiles(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace engine
