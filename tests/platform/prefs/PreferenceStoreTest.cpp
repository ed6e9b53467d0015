// The store's contract with the game: typed values, absent keys, write-behind timing, the int
// write observer and how it copes with storage that fails.

#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "platform/log/Log.h"
#include "platform/prefs/MemoryPrefsStorage.h"
#include "platform/prefs/PrefsFormat.h"

namespace engine {
namespace {

// A store over memory storage, with the storage still reachable for the checks.
struct MemoryStore {
    explicit MemoryStore(std::optional<std::string> savedFile = {},
                         PreferenceStoreSettings settings = {})
        : MemoryStore(savedFile ? std::make_unique<MemoryPrefsStorage>(*savedFile)
                                : std::make_unique<MemoryPrefsStorage>(),
                      settings) {}
    MemoryStore(std::unique_ptr<MemoryPrefsStorage> owned, PreferenceStoreSettings settings)
        : storage(*owned), prefs(std::move(owned), settings) {}

    MemoryPrefsStorage& storage;
    PreferenceStore prefs;
};

TEST(PreferenceStore, AbsentKeysReadZeroAndDoNotExist) {
    MemoryStore s;
    EXPECT_EQ(s.prefs.LoadStatus(), PrefsLoadStatus::Fresh);
    EXPECT_FALSE(s.prefs.HasKey("total_score"));
    EXPECT_EQ(s.prefs.GetInt("total_score"), 0);
    EXPECT_EQ(s.prefs.GetFloat("WaterLevel"), 0.0f);
    EXPECT_EQ(s.prefs.Size(), 0u);
    EXPECT_FALSE(s.prefs.IsDirty());
}

TEST(PreferenceStore, WritingTheOtherTypeReplacesTheKeysType) {
    MemoryStore s;
    s.prefs.SetInt("k", 7);
    EXPECT_EQ(s.prefs.GetFloat("k"), 0.0f);  // an int is not read as a float
    s.prefs.SetFloat("k", 2.5f);
    EXPECT_TRUE(s.prefs.HasKey("k"));
    EXPECT_EQ(s.prefs.GetFloat("k"), 2.5f);
    EXPECT_EQ(s.prefs.GetInt("k"), 0);
    s.prefs.SetInt("k", 9);
    EXPECT_EQ(s.prefs.GetInt("k"), 9);
    EXPECT_EQ(s.prefs.GetFloat("k"), 0.0f);
    EXPECT_EQ(s.prefs.Size(), 1u);

    // The replaced type is what gets saved and read back.
    s.prefs.SetFloat("k", -1.0f);
    ASSERT_TRUE(s.prefs.Flush());
    MemoryStore reloaded(*s.storage.file);
    EXPECT_EQ(reloaded.prefs.GetFloat("k"), -1.0f);
    EXPECT_EQ(reloaded.prefs.GetInt("k"), 0);
}

TEST(PreferenceStore, WritesStayInMemoryUntilTickPassesTheFlushInterval) {
    MemoryStore s;
    ASSERT_EQ(s.storage.loads, 1);
    s.prefs.SetInt("total_score", 20);
    s.prefs.SetFloat("WaterLevel", 533.5f);
    (void)s.prefs.GetInt("total_score");
    (void)s.prefs.HasKey("WaterLevel");
    s.prefs.Tick(0.5);
    s.prefs.Tick(0.75);
    EXPECT_EQ(s.storage.saves, 0);
    EXPECT_TRUE(s.prefs.IsDirty());
    s.prefs.Tick(1.0);  // one interval after the store opened
    EXPECT_EQ(s.storage.saves, 1);
    EXPECT_FALSE(s.prefs.IsDirty());
    EXPECT_EQ(s.storage.loads, 1);  // reads never go to storage

    // A frame that rewrites the same value has nothing to save.
    s.prefs.SetInt("total_score", 20);
    s.prefs.SetFloat("WaterLevel", 533.5f);
    EXPECT_FALSE(s.prefs.IsDirty());
    s.prefs.Tick(11.0);
    EXPECT_EQ(s.storage.saves, 1);

    // The interval counts from the last save, so a write after a quiet spell goes out at the
    // next tick, and the one after that waits a full interval again.
    s.prefs.SetFloat("WaterLevel", 533.0f);
    s.prefs.Tick(11.0);
    EXPECT_EQ(s.storage.saves, 2);
    s.prefs.SetFloat("WaterLevel", 532.5f);
    s.prefs.Tick(11.75);
    EXPECT_EQ(s.storage.saves, 2);
    s.prefs.Tick(12.0);
    EXPECT_EQ(s.storage.saves, 3);
}

TEST(PreferenceStore, FlushSavesAtOnceAndOnlyWhenSomethingChanged) {
    MemoryStore s;
    EXPECT_TRUE(s.prefs.Flush());
    EXPECT_EQ(s.storage.saves, 0);
    s.prefs.Tick(5.0);
    s.prefs.SetInt("Level02Value", 1);
    EXPECT_TRUE(s.prefs.Flush());
    EXPECT_EQ(s.storage.saves, 1);
    EXPECT_TRUE(s.prefs.Flush());
    EXPECT_EQ(s.storage.saves, 1);

    // After a flush, Tick waits a whole interval again.
    s.prefs.SetInt("Level03Value", 1);
    s.prefs.Tick(5.9);
    EXPECT_EQ(s.storage.saves, 1);
    s.prefs.Tick(6.0);
    EXPECT_EQ(s.storage.saves, 2);
}

TEST(PreferenceStore, FlushIntervalIsASetting) {
    MemoryStore s(std::nullopt, {.flushIntervalUnscaledSeconds = 0.01});
    s.prefs.SetInt("a", 1);
    s.prefs.Tick(0.005);
    EXPECT_EQ(s.storage.saves, 0);
    s.prefs.Tick(0.01);
    EXPECT_EQ(s.storage.saves, 1);
}

TEST(PreferenceStore, ClockThatJumpsBackRestartsTheInterval) {
    MemoryStore s;
    s.prefs.SetInt("a", 1);
    s.prefs.Tick(10.0);
    ASSERT_EQ(s.storage.saves, 1);
    // A new clock (a restarted front) must neither stall saving until 11 s nor save at once.
    s.prefs.SetInt("a", 2);
    s.prefs.Tick(0.5);
    EXPECT_EQ(s.storage.saves, 1);
    s.prefs.Tick(1.5);
    EXPECT_EQ(s.storage.saves, 2);

    s.prefs.SetInt("a", 3);
    for (double t :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        s.prefs.Tick(t);
    }
    EXPECT_EQ(s.storage.saves, 2);
}

TEST(PreferenceStore, ObserverSeesEveryIntWriteAndNoFloatWrite) {
    MemoryStore s;
    std::vector<std::pair<std::string, std::int32_t>> seen;
    s.prefs.SetIntWriteObserver(
        [&](std::string_view key, std::int32_t value) { seen.emplace_back(key, value); });
    s.prefs.SetInt("Level02Value", 1);
    s.prefs.SetInt("Level02Value", 1);  // replaying level 1 writes it again: the trace shows both
    s.prefs.SetFloat("WaterLevel", 500.0f);
    s.prefs.SetInt("total_score", -40);
    using Seen = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(seen, (Seen{{"Level02Value", 1}, {"Level02Value", 1}, {"total_score", -40}}));

    s.prefs.SetIntWriteObserver({});
    s.prefs.SetInt("total_score", 0);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(PreferenceStore, SnapshotListsEveryEntrySortedByKey) {
    MemoryStore s;
    s.prefs.SetInt("total_score", 60);
    s.prefs.SetFloat("FoodLevel", 700.0f);
    s.prefs.SetInt("IsRated", 1);
    const auto snapshot = s.prefs.Snapshot();
    ASSERT_EQ(snapshot.size(), 3u);
    EXPECT_EQ(snapshot[0].key, "FoodLevel");
    EXPECT_EQ(snapshot[1].key, "IsRated");
    EXPECT_EQ(snapshot[2].key, "total_score");
    EXPECT_TRUE(SamePrefValue(snapshot[0].value, PrefValue(700.0f)));
    EXPECT_TRUE(SamePrefValue(snapshot[2].value, PrefValue(std::int32_t{60})));
}

TEST(PreferenceStore, RefusesKeysTheFileCouldNotHold) {
    log::ScopedCapture capture;
    MemoryStore s;
    std::vector<std::string> seen;
    s.prefs.SetIntWriteObserver(
        [&](std::string_view key, std::int32_t) { seen.emplace_back(key); });
    const std::string longest(kMaxPrefKeyBytes, 'k');
    s.prefs.SetInt(longest, 1);
    s.prefs.SetInt(longest + "k", 1);
    s.prefs.SetFloat(longest + "k", 1.0f);
    EXPECT_TRUE(s.prefs.HasKey(longest));
    EXPECT_FALSE(s.prefs.HasKey(longest + "k"));
    EXPECT_EQ(seen, std::vector<std::string>{longest});  // a refused write is not traced
    EXPECT_EQ(capture.Lines().size(), 2u);

    for (std::size_t i = s.prefs.Size(); i < kMaxPrefEntries; ++i) {
        s.prefs.SetInt("key" + std::to_string(i), 1);
    }
    capture.Clear();
    s.prefs.SetInt("one too many", 1);
    EXPECT_FALSE(s.prefs.HasKey("one too many"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    s.prefs.SetInt("key5", 2);  // existing keys still take writes
    EXPECT_EQ(s.prefs.GetInt("key5"), 2);

    // A full store of longest keys still saves into a file that loads.
    ASSERT_TRUE(s.prefs.Flush());
    MemoryStore reloaded(*s.storage.file);
    EXPECT_EQ(reloaded.prefs.LoadStatus(), PrefsLoadStatus::Loaded);
    EXPECT_EQ(reloaded.prefs.Size(), kMaxPrefEntries);
}

TEST(PreferenceStore, FailedSaveStaysPendingAndIsRetriedAfterTheInterval) {
    log::ScopedCapture capture;
    MemoryStore s;
    s.storage.failSave = true;
    s.prefs.SetInt("total_score", 20);
    EXPECT_FALSE(s.prefs.Flush());
    EXPECT_TRUE(s.prefs.IsDirty());
    s.prefs.Tick(0.5);
    EXPECT_EQ(s.storage.saves, 1);  // no retry on every frame
    s.prefs.Tick(1.0);
    EXPECT_EQ(s.storage.saves, 2);
    ASSERT_EQ(capture.Lines().size(), 1u);  // said once, not once a second
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.Lines()[0].text.find("simulated write failure"), std::string::npos);

    s.storage.failSave = false;
    s.prefs.Tick(2.0);
    EXPECT_FALSE(s.prefs.IsDirty());
    EXPECT_EQ(capture.Lines().size(), 2u);
    MemoryStore reloaded(*s.storage.file);
    EXPECT_EQ(reloaded.prefs.GetInt("total_score"), 20);
}

TEST(PreferenceStore, UnreadableStorageIsSetAsideAndTheGameStartsFromDefaults) {
    log::ScopedCapture capture;
    auto owned = std::make_unique<MemoryPrefsStorage>("whatever was there");
    owned->failLoad = true;
    MemoryStore s(std::move(owned), {});
    EXPECT_EQ(s.prefs.LoadStatus(), PrefsLoadStatus::SetAside);
    EXPECT_EQ(s.storage.setAside, std::vector<std::string>{"whatever was there"});
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.Lines()[0].text.find("could not be read"), std::string::npos);
}

TEST(PreferenceStore, DamagedFileThatCannotBeMovedIsNeverOverwritten) {
    log::ScopedCapture capture;
    auto owned = std::make_unique<MemoryPrefsStorage>("garbage");
    owned->failSetAside = true;
    MemoryStore s(std::move(owned), {});
    EXPECT_EQ(s.prefs.LoadStatus(), PrefsLoadStatus::KeptDamaged);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);

    // The game still plays from defaults; it just cannot save over the damaged file.
    s.prefs.SetInt("total_score", 20);
    EXPECT_EQ(s.prefs.GetInt("total_score"), 20);
    EXPECT_FALSE(s.prefs.Flush());
    s.prefs.Tick(5.0);
    EXPECT_EQ(s.storage.saves, 0);
    EXPECT_EQ(s.storage.file, "garbage");
}

}  // namespace
}  // namespace engine
