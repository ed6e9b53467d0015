#include "platform/scene/CompactSceneFiles.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/file/JsonText.h"
#include "platform/file/RegularFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsJsonFile(const fs::directory_entry& e) {
    return e.is_regular_file() && e.path().extension() == ".json";
}

// The files of a folder in name order, so that messages and output do not depend on the
// file system's order.
std::set<fs::path> JsonFilesOf(const fs::path& dir, std::error_code& ec) {
    std::set<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (IsJsonFile(*it)) files.insert(it->path().filename());
    return files;
}

// Written beside the target and renamed over it: a reader never sees half a file.
bool WriteWhole(const fs::path& file, const std::string& text) {
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    return !ec;
}

}  // namespace

CompactResult CompactSceneFiles(const fs::path& from, const fs::path& to) {
    CompactResult r;
    std::error_code ec;
    const std::set<fs::path> files = JsonFilesOf(from, ec);
    if (ec) return r.error = from.string() + ": cannot list the folder (" + ec.message() + ")", r;
    fs::create_directories(to, ec);
    if (ec) return r.error = to.string() + ": cannot make the folder (" + ec.message() + ")", r;
    for (const fs::path& name : files) {
        const fs::path source = from / name;
        const FileText read = ReadRegularFile(source, kMaxSceneFileBytes);
        if (!read.ok) return r.error = source.string() + ": the file " + read.error, r;
        // The loader's own reader, comments allowed: what it takes here, it takes in the game.
        const JsonText doc = ParseJsonText(read.text, {.maxDepth = 100000});
        if (!doc.ok) return r.error = source.string() + ": " + doc.where + ": " + doc.error, r;
        if (!WriteWhole(to / name, doc.value.dump()))
            return r.error = (to / name).string() + ": cannot write it", r;
        ++r.written;
    }
    for (const fs::path& stale : JsonFilesOf(to, ec)) {
        if (files.count(stale)) continue;
        if (fs::remove(to / stale, ec)) ++r.removed;
    }
    return r;
}

}  // namespace engine
