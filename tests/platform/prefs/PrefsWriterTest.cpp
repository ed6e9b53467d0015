// The game's once-a-second save is written by a thread of its own: a frame never waits for a
// slow disk, and a failure it meets still reaches the log and is tried again.

#include "platform/prefs/PrefsWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsFormat.h"

namespace engine {
namespace {

// Storage whose Save waits until the test lets it go, as a disk under heavy load would.
class StuckStorage final : public PrefsStorage {
public:
    PrefsLoadResult Load() override { return {}; }
    PrefsSaveResult Save(std::string_view bytes) override {
        std::unique_lock<std::mutex> lock(mutex);
        ++savesStarted;
        started.notify_all();
        released.wait(lock, [this] { return open; });
        file = std::string(bytes);
        if (fail) return {.ok = false, .error = "the disk is full"};
        return {};
    }
    PrefsSetAsideResult SetAside() override { return {}; }
    std::string Describe() const override { return "a stuck disk"; }

    void WaitForSaveToStart(int n) {
        std::unique_lock<std::mutex> lock(mutex);
        started.wait(lock, [&] { return savesStarted >= n; });
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        released.notify_all();
    }
    std::string Saved() {
        std::lock_guard<std::mutex> lock(mutex);
        return file;
    }

    std::mutex mutex;
    std::condition_variable started, released;
    int savesStarted = 0;
    bool open = false;
    bool fail = false;
    std::string file;
};

std::int32_t SavedInt(const std::string& file, const std::string& key) {
    PrefsParseResult parsed = ParsePrefs(file);
    auto it = parsed.table.find(key);
    return it == parsed.table.end() ? -1 : std::get<std::int32_t>(it->second);
}

TEST(PrefsWriter, ASaveInProgressNeverHoldsUpAFrame) {
    auto owned = std::make_unique<StuckStorage>();
    StuckStorage& disk = *owned;
    PreferenceStore prefs(std::move(owned), {.saveBehindOnAThread = true});
    prefs.SetInt("total_score", 20);
    prefs.Tick(1.0);  // the interval's save goes to the writer ...
    disk.WaitForSaveToStart(1);
    // ... which is stuck in the disk; frames go on, writing and ticking.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 90; ++frame) {
        prefs.SetInt("total_score", 40 + frame);
        prefs.Tick(1.0 + frame / 30.0);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(prefs.IsDirty());
    // A pause writes durably: it waits for the stuck write, then writes the latest values.
    std::thread unstick([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        disk.Release();
    });
    EXPECT_TRUE(prefs.Flush());
    unstick.join();
    EXPECT_EQ(SavedInt(disk.Saved(), "total_score"), 129);
    EXPECT_FALSE(prefs.IsDirty());
}

TEST(PrefsWriter, AFailedBackgroundSaveIsLoggedOnceAndTriedAgain) {
    auto owned = std::make_unique<StuckStorage>();
    StuckStorage& disk = *owned;
    disk.fail = true;
    disk.Release();
    log::ScopedCapture capture;
    PreferenceStore prefs(std::move(owned), {.saveBehindOnAThread = true});
    prefs.SetInt("total_score", 20);
    prefs.Tick(1.0);
    prefs.WaitForSaves();
    prefs.Tick(1.1);  // the failure comes back on the game's thread
    EXPECT_TRUE(prefs.IsDirty());
    prefs.Tick(2.1);  // tried again after the interval, failing again: said once
    prefs.WaitForSaves();
    prefs.Tick(2.2);
    EXPECT_EQ(disk.savesStarted, 2);
    int warnings = 0;
    for (const auto& line : capture.Lines())
        warnings += line.text.find("could not save to a stuck disk (the disk is full)") !=
                    std::string::npos;
    EXPECT_EQ(warnings, 1);
    disk.fail = false;
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(SavedInt(disk.Saved(), "total_score"), 20);
}

}  // namespace
}  // namespace engine
