// Opens a preference store in a folder and writes a growing counter (and values made from it)
// every iteration, forever, ticking the store as a game frame would. A test kills it at random
// moments and checks what the folder holds. Prints "ready" once the store is loaded ("ready
// read-only" when another writer holds the folder).
//
//   prefs_writer <folder> [flush interval in seconds, default 0.01]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "PrefsWriterFrame.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/PreferenceStore.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs_writer <folder> [flush interval seconds]\n");
        return 2;
    }
    engine::PreferenceStoreSettings settings{.flushIntervalSeconds = 0.01};
    if (argc > 2) settings.flushIntervalSeconds = std::atof(argv[2]);

    engine::PreferenceStore prefs(std::make_unique<engine::FilePrefsStorage>(argv[1]), settings);
    if (prefs.LoadStatus() != engine::PrefsLoadStatus::Fresh &&
        prefs.LoadStatus() != engine::PrefsLoadStatus::Loaded) {
        return 3;  // the test reports it; keep going would hide the damage
    }
    std::int32_t counter = prefs.GetInt(prefs_writer::kCounterKey);
    // Loaded: from here on every moment is worth killing.
    std::printf(prefs.ReadOnly() ? "ready read-only\n" : "ready\n");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        prefs_writer::WriteFrame(prefs, ++counter);
        const auto now = std::chrono::steady_clock::now();
        prefs.Tick(std::chrono::duration<double>(now - start).count());
    }
}
