/*
 * Reads build.json from the scenes folder into an ordered list of scene names and files, where a
 * scene's position is its index. Load stops at the first problem, returning nothing and an error
 * that gives the file and the place inside it. A list it returns therefore has at least one entry,
 * no repeated name and only plain file names. The scene files themselves are not opened here.
 */
#include "platform/scene/BuildList.h"

#include <nlohmann/json.hpp>

#include "platform/file/JsonText.h"
#include "platform/file/RegularFile.h"
#include "platform/log/MessageText.h"

namespace engine {

// Accepts 1 to 128 ASCII letters, digits, '_', '-' and '.', with no leading dot and no "..".
// Slashes, backslashes and colons fail the character test, so a name cannot lead out of the
// folder: "level_1.json" passes, "../a.json" and "a..b" do not.
bool BuildList::IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos;
}

std::optional<BuildList> BuildList::Load(const std::filesystem::path& scenesDir,
                                         std::string& error) {
    const std::filesystem::path file = scenesDir / "build.json";
    const FileText text = ReadRegularFile(file, kMaxBuildListBytes);
    if (!text.ok) {
        error = file.string() + ": the build list " + text.error;
        return std::nullopt;
    }
    JsonText doc = ParseJsonText(text.text, {.maxDepth = 16});
    if (!doc.ok) {
        error = file.string() + ": " + doc.where + ": " + doc.error;
        return std::nullopt;
    }
    const nlohmann::json j = std::move(doc.value);
    // The contains test has to come before the lookup, because operator[] on a const json object
    // requires the key to exist.
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        error = file.string() + ": /scenes: expected an array of {\"name\", \"file\"}";
        return std::nullopt;
    }
    BuildList list;
    list.dir_ = scenesDir;
    const auto& scenes = j["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const auto& s = scenes[i];
        const std::string at = file.string() + ": /scenes/" + std::to_string(i);
        // Exactly two keys are allowed, so a misspelt or extra key is an error and is not silently
        // ignored.
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
            !s.contains("file") || !s["file"].is_string() || s.size() != 2) {
            error = at + ": expected {\"name\": string, \"file\": string}";
            return std::nullopt;
        }
        BuildEntry e{s["name"].get<std::string>(), s["file"].get<std::string>()};
        if (!IsPlainFileName(e.file)) {
            error = at + "/file: expected a plain file name in the scenes folder, got " +
                    QuoteForMessage(e.file);
            return std::nullopt;
        }
        // Only earlier entries are in the list yet, so the error points at the second use of a
        // name.
        if (list.IndexOf(e.name) >= 0) {
            error = at + "/name: scene " + QuoteForMessage(e.name) + " is listed twice";
            return std::nullopt;
        }
        list.entries_.push_back(std::move(e));
    }
    if (list.entries_.empty()) {
        error = file.string() + ": /scenes: the build list is empty";
        return std::nullopt;
    }
    return list;
}

int BuildList::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Takes the -1 of a failed IndexOf and gives null for it, as for any index past the end. The
// pointer refers into this list and must not outlive it.
const BuildEntry* BuildList::At(int index) const {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(index)];
}

}  // namespace engine
