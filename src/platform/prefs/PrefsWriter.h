#pragma once
// Writes the saved prefs file off the frame: the once-a-second save hands its bytes to a
// thread of its own, which replaces the file (temporary file, flush, rename) while the game
// goes on; a save that must be on disk before the game goes on (pause, scene load, exit) waits
// for the write in progress and then writes on the caller's thread.
//
//   PrefsWriter writer(storage, /*onAThread=*/true);
//   writer.SaveBehind(bytes);                 // returns at once
//   if (auto r = writer.TakeResult()) ...     // what the last background write came to
//   PrefsSaveResult r = writer.SaveNow(bytes);  // durable when it returns
//
// Without a thread (the browser, whose storage has nothing to wait for) SaveBehind writes at
// once. Only the writer calls the storage's Save, one write at a time.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/prefs/PrefsStorage.h"

namespace engine {

class PrefsWriter {
public:
    PrefsWriter(PrefsStorage& storage, bool onAThread);
    /// Finishes the write in progress; bytes still waiting are dropped (the store saves its
    /// latest state with SaveNow before it goes).
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    /// Hands `bytes` to the writer and returns; newer bytes replace ones not yet written.
    void SaveBehind(std::string bytes);
    /// Writes `bytes` now, after the write in progress; they replace any bytes still waiting.
    PrefsSaveResult SaveNow(std::string_view bytes);
    /// The result of the latest background write since the last call, if one finished.
    std::optional<PrefsSaveResult> TakeResult();
    /// Waits until nothing is waiting or being written (tests and benchmarks).
    void WaitIdle();

private:
    void Run();

    PrefsStorage& storage_;
    std::mutex mutex_;
    std::condition_variable wake_;  // new bytes, or stop
    std::condition_variable idle_;  // a write ended
    std::optional<std::string> waiting_;
    std::optional<PrefsSaveResult> result_;
    bool writing_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: started once the rest is ready
};

}  // namespace engine
