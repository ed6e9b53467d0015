#pragma once
// The PreferenceStore: int32 and float values under string keys that outlive the app.
//
//   auto storage = std::make_unique<engine::FilePrefsStorage>(engine::DefaultPrefsFolder());
//   engine::PreferenceStore prefs(std::move(storage));   // reads the saved file
//   prefs.SetInt("total_score", prefs.GetInt("total_score") + 20);
//   prefs.Tick(unscaledTimeNow);    // each frame: saves at most once per flush interval
//   prefs.Flush();                  // on pause, scene load and exit: saves now
//
// Reads and writes touch memory only; the saved file is rewritten whole (atomically) by Tick
// and Flush. With saveBehindOnAThread, Tick's save is written by a thread of its own and never
// holds up a frame; Flush is on disk when it returns. A damaged saved file is set aside, logged,
// and the store starts from defaults. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefValue.h"
#include "platform/prefs/PrefsStorage.h"
#include "platform/prefs/PrefsWriter.h"

namespace engine {

/// Settings of a PreferenceStore.
struct PreferenceStoreSettings {
    /// Least time between two write-behind saves, in seconds of unscaled game time (the clock
    /// Tick is given, which a pause does not stop).
    double flushIntervalUnscaledSeconds = 1.0;
    /// Tick's saves are written by a thread of their own (natively; the browser's storage has
    /// nothing to wait for).
    bool saveBehindOnAThread = false;
};

/// What the store found in storage when it was made.
enum class PrefsLoadStatus {
    Fresh,        ///< nothing saved yet
    Loaded,       ///< the saved entries are in the store
    SetAside,     ///< the saved file was damaged or unreadable; moved aside, starting empty
    KeptDamaged,  ///< damaged and could not be moved aside; starting empty and not saving
};

/// Called after every SetInt with the key and the value written.
using IntWriteObserver = std::function<void(std::string_view key, std::int32_t value)>;

/// Persistent int32/float preferences, held in memory and written behind to a PrefsStorage.
class PreferenceStore {
public:
    /// Reads the saved file from `storage` (a missing file is a fresh start).
    explicit PreferenceStore(std::unique_ptr<PrefsStorage> storage,
                             PreferenceStoreSettings settings = {});
    /// Saves pending writes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// True when `key` holds a value of either type.
    bool HasKey(std::string_view key) const;
    /// The int under `key`; 0 when absent or when the key holds a float.
    std::int32_t GetInt(std::string_view key) const;
    /// The float under `key`; 0 when absent or when the key holds an int.
    float GetFloat(std::string_view key) const;
    /// Stores an int under `key`, replacing a float there. Keys longer than kMaxPrefKeyBytes or
    /// not valid UTF-8, or new keys beyond kMaxPrefEntries, are refused with a logged error.
    /// (A saved key that is not valid UTF-8 is dropped at load, with a warning.)
    void SetInt(std::string_view key, std::int32_t value);
    /// Stores a float under `key`, replacing an int there; same limits as SetInt.
    void SetFloat(std::string_view key, float value);

    /// Saves when there are pending writes and the flush interval has passed since the last
    /// save. `unscaledSeconds` is the unscaled game time now, on a clock that starts at 0 with
    /// the game; a clock that jumps back restarts the interval. With saveBehindOnAThread the save
    /// is handed to the writer's thread; a failure it reports comes back here, is logged and
    /// stays pending.
    void Tick(double unscaledSeconds);
    /// Saves pending writes now, on this thread, after a background write in progress; true
    /// when storage holds every write. A failed save stays pending and is retried by Tick after
    /// the interval.
    bool Flush();
    /// Waits for a background save in progress (tests and benchmarks).
    void WaitForSaves() { writer_->WaitIdle(); }
    /// True when some write has not been saved yet (or its save is still being written).
    bool IsDirty() const { return dirty_ || behind_; }

    /// Observer of int writes (the headless trace prints each one); empty to remove.
    void SetIntWriteObserver(IntWriteObserver observer) { intObserver_ = std::move(observer); }
    /// Every entry, sorted by key.
    std::vector<PrefEntry> Snapshot() const;
    /// Number of keys held.
    std::size_t Size() const { return table_.size(); }

    /// What the store found at start.
    PrefsLoadStatus LoadStatus() const { return loadStatus_; }
    /// Another instance of the game writes the saves: this store reads them but never saves.
    bool ReadOnly() const { return readOnly_; }
    /// The storage the store saves to.
    PrefsStorage& Storage() { return *storage_; }

private:
    void Load();
    void DropUnwritableKeys(const std::string& where);
    bool Write(std::string_view key, PrefValue value);
    bool CanSave() const;
    /// Takes what the writer's last save behind came to: logged, and pending again if it failed.
    void TakeBehindResult();
    /// Logs a save's result (once while saves keep failing); false when it failed.
    bool NoteSaveResult(const PrefsSaveResult& saved);

    std::unique_ptr<PrefsStorage> storage_;
    PreferenceStoreSettings settings_;
    PrefTable table_;
    IntWriteObserver intObserver_;
    PrefsLoadStatus loadStatus_ = PrefsLoadStatus::Fresh;
    std::unique_ptr<PrefsWriter> writer_;
    double now_ = 0.0;           // the unscaled game time of the latest Tick, s
    double lastSaveTime_ = 0.0;  // the unscaled game time of the latest save attempt, s
    bool dirty_ = false;
    bool behind_ = false;  // a save is with the writer and its result not yet seen
    bool readOnly_ = false;
    bool saveFailing_ = false;  // a failure was logged; log again only after a success
};

}  // namespace engine
