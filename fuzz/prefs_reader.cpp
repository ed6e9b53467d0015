// Feeds arbitrary bytes to the preference store as its saved file. Whatever the bytes, loading
// must not crash, and either keep every entry of a file the writer could have produced (which
// then re-encodes to the very same bytes; a key that is not UTF-8 is dropped with a warning) or
// set the bytes aside untouched and start empty.
//
// Each input is tried twice: as the whole file, and as the entry lines of a file whose header
// and closing line (count and checksum) are made right, so the fuzzer reaches the entry reader.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/log/MessageText.h"
#include "platform/prefs/Crc32.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsFormat.h"

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "prefs_reader: %s\n", what);
        std::abort();
    }
}

std::string Sealed(std::string body) {
    if (!body.empty() && body.back() != '\n') body += '\n';
    std::string text = "homelife-prefs 1\n" + body;
    std::size_t lines = 0;
    for (char c : body)
        lines += c == '\n';
    char closing[32];
    std::snprintf(closing, sizeof closing, "end %zu %08x\n", lines,
                  static_cast<unsigned>(engine::Crc32(text)));
    return text + closing;
}

void CheckLoad(const std::string& file) {
    engine::log::ScopedCapture quiet;
    auto owned = std::make_unique<engine::MemoryPrefsStorage>(file);
    auto& storage = *owned;
    engine::PreferenceStore prefs(std::move(owned));

    const engine::PrefsParseResult parsed = engine::ParsePrefs(file);
    if (prefs.LoadStatus() == engine::PrefsLoadStatus::Loaded) {
        Require(parsed.ok, "store loaded what the reader rejects");
        Require(engine::EncodePrefs(parsed.table) == file,
                "an accepted file re-encodes differently");
        // Keys that are not UTF-8 are dropped with one warning; every other entry stays.
        std::size_t unwritable = 0;
        for (const auto& [key, value] : parsed.table)
            unwritable += engine::IsValidUtf8(key) ? 0 : 1;
        Require(prefs.Size() == parsed.table.size() - unwritable, "store lost entries");
        Require(quiet.Lines().size() == (unwritable ? 1u : 0u), "a good file was logged");
    } else {
        Require(!parsed.ok, "store rejected what the reader accepts");
        Require(prefs.LoadStatus() == engine::PrefsLoadStatus::SetAside, "damage not set aside");
        Require(storage.setAside.size() == 1 && storage.setAside[0] == file,
                "damaged bytes changed");
        Require(!storage.file.has_value() && prefs.Size() == 0, "damaged store not empty");
        Require(quiet.Lines().size() == 1, "damage not logged once");
    }

    // Whatever was loaded, the next save is a file that loads back whole.
    prefs.SetInt("fuzz", 1);
    Require(prefs.Flush(), "save failed");
    const engine::PrefsParseResult saved = engine::ParsePrefs(*storage.file);
    Require(saved.ok && saved.table.size() == prefs.Size(), "a saved file does not load back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckLoad(bytes);
    CheckLoad(Sealed(bytes));
    return 0;
}
