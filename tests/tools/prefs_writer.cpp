// Opens a preference store in a folder and writes a growing counter (and values made from it)
// every iteration, forever, ticking the store as a game frame would. A test kills it at random
// moments and checks what the folder holds. Prints "ready" once the store is loaded ("ready
// read-only" when another writer holds the folder).
//
//   prefs_writer <folder> [flush interval in seconds, default 0.01] [--thread] [--pause-after N]
//
// --thread writes the interval's saves on a thread of their own, as the game does; with
// --pause-after it pauses after N frames as the game does (a durable save), prints
// "paused <counter>" and writes nothing more.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "PrefsWriterFrame.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/PreferenceStore.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs_writer <folder> [flush interval seconds]\n");
        return 2;
    }
    engine::PreferenceStoreSettings settings{.flushIntervalUnscaledSeconds = 0.01};
    if (argc > 2) settings.flushIntervalUnscaledSeconds = std::atof(argv[2]);
    long pauseAfter = -1;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--thread") == 0) settings.saveBehindOnAThread = true;
        if (std::strcmp(argv[i], "--pause-after") == 0 && i + 1 < argc)
            pauseAfter = std::atol(argv[++i]);
    }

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
    for (long frame = 0;; ++frame) {
        if (frame == pauseAfter) {
            prefs.Flush();
            std::printf("paused %d\n", static_cast<int>(counter));
            std::fflush(stdout);
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        prefs_writer::WriteFrame(prefs, ++counter);
        const auto now = std::chrono::steady_clock::now();
        prefs.Tick(std::chrono::duration<double>(now - start).count());
    }
}
