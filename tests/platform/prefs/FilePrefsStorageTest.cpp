// The store on disk: what survives a restart bit for bit, file and folder modes, and what
// happens to saved files that are damaged.

#include "platform/prefs/FilePrefsStorage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

#include "TempFolder.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsFormat.h"

namespace engine {
namespace {

using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

// Checks saved preferences against a real folder, which each test gets from its own TempFolder or,
// for the default location, names through environment variables. Some tests open a whole
// PreferenceStore over the folder, write, flush or close it, then open another to see what really
// reached the disk. Others drive FilePrefsStorage directly, where the outcome of a single load or
// save matters. Loading happens while a store is constructed, so a log capture has to exist before
// the store is opened or its warnings are missed.
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    return std::make_unique<PreferenceStore>(std::make_unique<FilePrefsStorage>(folder));
}

// The mask drops the file type bits, so a regular file's 0100600 comes back as 0600, while setuid,
// setgid and sticky bits stay visible. A failed stat gives 0, which matches none of the modes
// expected below, so a missing file fails the check.
unsigned ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777u;
}

// Sorted because directory_iterator promises no order. It throws if the folder does not exist.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilePrefsStorage, OddKeysAndExtremeValuesSurviveARestartBitForBit) {
    TempFolder dir;
    // Each key gets an "i" or "f" prefix below, so the empty one is stored as plain "i" and "f",
    // and the longest reaches exactly kMaxPrefKeyBytes. "\\x41" is four ordinary characters that
    // must not come back as "A". The key with a NUL is built with its length, since a plain
    // literal would end at the NUL.
    const std::vector<std::string> keys = {
        "",
        " ",
        "two words",
        "line\nbreak",
        "tab\there\r",
        "quote\"",
        "back\\slash",
        "\\x41",
        std::string("nul\0byte", 8),
        "\x01\x7f\xc3\xa9",  // control bytes; any byte that is not UTF-8 is dropped at load
        "ключ",
        "end 0 00000000",
        std::string(kMaxPrefKeyBytes - 1, '\n')};  // with its prefix: the longest key
    const std::vector<std::int32_t> ints = {0,
                                            1,
                                            -1,
                                            20,
                                            1000000000,
                                            std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    // The signed zeros, the subnormals and the infinities are the values a text round trip loses
    // most easily. 0x807FFFFF is the negative subnormal of largest magnitude: sign bit set,
    // exponent zero, fraction all ones.
    const std::vector<float> floats = {0.0f,
                                       -0.0f,
                                       0.1f,
                                       1.0f / 3.0f,
                                       534.0f,
                                       533.98334f,
                                       FLT_MIN,
                                       -FLT_MIN,
                                       FLT_MAX,
                                       -FLT_MAX,
                                       FLT_EPSILON,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::bit_cast<float>(0x807FFFFFu),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    PrefTable written;
    // The values wrap around when they run out: with 13 keys and 7 ints, key 7 takes ints[0]
    // again.
    for (std::size_t i = 0; i < keys.size(); ++i)
        written["i" + keys[i]] = ints[i % ints.size()];
    for (std::size_t i = 0; i < keys.size(); ++i)
        written["f" + keys[i]] = floats[i % floats.size()];
    // The 13 keys above reach only floats[0] to floats[12], so this loop is what brings in the two
    // infinities.
    for (std::size_t i = 0; i < floats.size(); ++i)
        written["float" + std::to_string(i)] = floats[i];
    written["nan"] = std::numeric_limits<float>::quiet_NaN();

    {
        // The inner scope closes this store before the next one opens, so the values checked later
        // can only have come from the file.
        auto prefs = OpenStore(dir.Path());
        for (const auto& [key, value] : written) {
            if (const auto* i = std::get_if<std::int32_t>(&value)) {
                prefs->SetInt(key, *i);
            } else {
                prefs->SetFloat(key, std::get<float>(value));
            }
        }
        ASSERT_TRUE(prefs->Flush());
    }
    // Started after the first store has closed, so an empty capture speaks for the reload alone.
    log::ScopedCapture capture;
    auto prefs = OpenStore(dir.Path());
    EXPECT_EQ(prefs->LoadStatus(), PrefsLoadStatus::Loaded);
    EXPECT_TRUE(capture.Lines().empty());
    // Equal sizes, together with finding each written key below, rule out extra entries in the
    // reloaded store.
    ASSERT_EQ(prefs->Size(), written.size());
    for (const auto& [key, value] : written) {
        SCOPED_TRACE(::testing::PrintToString(key));
        ASSERT_TRUE(prefs->HasKey(key));
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            EXPECT_EQ(prefs->GetInt(key), *i);
        } else if (std::isnan(std::get<float>(value))) {
            // NaN never equals itself, so only its being a NaN is checked, not its bits.
            EXPECT_TRUE(std::isnan(prefs->GetFloat(key)));
        } else {
            // Compared as bits because -0.0f == 0.0f is true, and a lost sign would otherwise
            // pass.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs->GetFloat(key)),
                      std::bit_cast<std::uint32_t>(std::get<float>(value)));
        }
    }
}

TEST(FilePrefsStorage, PendingWritesAreSavedWhenTheStoreCloses) {
    TempFolder dir;
    // The temporary store is destroyed at the end of this statement. Nothing calls Flush, so only
    // closing can have saved the value that the next line reads through a new store.
    OpenStore(dir.Path())->SetInt("Level02Value", 1);
    EXPECT_EQ(OpenStore(dir.Path())->GetInt("Level02Value"), 1);
}

TEST(FilePrefsStorage, FileIsPrivateToItsUserAndFoldersAreMadePrivate) {
    TempFolder dir;
    // Neither level exists yet, so the save has to create both, and both modes are checked.
    const auto folder = dir.Path() / "share" / "homelife";
    // The umask belongs to the whole process, so it is put back before the checks. At 0 it hides
    // nothing: a file created with 0666 would show up as 0666.
    const mode_t oldMask = ::umask(0);  // the modes must not depend on the caller's umask
    {
        auto prefs = OpenStore(folder);
        prefs->SetInt("total_score", 20);
        EXPECT_TRUE(prefs->Flush());
    }
    ::umask(oldMask);
    EXPECT_EQ(ModeOf(folder / "prefs.txt"), 0600u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(dir.Path() / "share"), 0700u);

    // A file someone made readable to all is replaced by a private one at the next save.
    ASSERT_EQ(::chmod((folder / "prefs.txt").c_str(), 0644), 0);
    auto prefs = OpenStore(folder);
    // The value must differ from the saved 20, since rewriting the same value leaves nothing to
    // save and the file would keep its 0644.
    prefs->SetInt("total_score", 40);
    ASSERT_TRUE(prefs->Flush());
    EXPECT_EQ(ModeOf(folder / "prefs.txt"), 0600u);
    // Also shows that the save left no temporary file behind.
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"prefs.txt"});
}

TEST(FilePrefsStorage, SaveDoesNotFollowALinkPlantedAtTheTemporaryName) {
    TempFolder dir;
    const auto victim = dir / "victim.txt";
    WriteFile(victim, "keep me");
    FilePrefsStorage storage(dir.Path());
    // A save that simply opened this name for writing would go through the link and overwrite
    // victim.txt. The save must still succeed, with its bytes in the real file.
    std::filesystem::create_symlink(victim, storage.TempPath());
    ASSERT_TRUE(storage.Save("saved").ok);
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_EQ(ReadFile(storage.Path()), "saved");
}

TEST(FilePrefsStorage, LoadRemovesWhatAnInterruptedSaveLeftBehind) {
    TempFolder dir;
    FilePrefsStorage storage(dir.Path());
    WriteFile(storage.TempPath(), "homelife-prefs 1\ni \"total_sc");
    // Missing, not damaged: a half-written temporary file never counts as the saved store, and
    // loading deletes it.
    EXPECT_EQ(storage.Load().status, PrefsReadStatus::Missing);
    EXPECT_FALSE(std::filesystem::exists(storage.TempPath()));
}

TEST(FilePrefsStorage, RefusesFileNamesThatLeaveTheFolderAndAMissingFolder) {
    TempFolder dir;
    // Joined to the folder, "../escape.txt" would land directly in dir, where the check after the
    // loop would see it.
    for (const char* name : {"../escape.txt", "sub/prefs.txt", "..", ".", ""}) {
        SCOPED_TRACE(name);
        FilePrefsStorage storage(dir.Path() / "data", name);
        EXPECT_EQ(storage.Load().status, PrefsReadStatus::Failed);
        EXPECT_FALSE(storage.Save("x").ok);
        EXPECT_FALSE(storage.SetAside().ok);
    }
    // Empty means that not even the "data" folder was created for a refused name.
    EXPECT_TRUE(FolderEntries(dir.Path()).empty());

    // No data folder at all (no HOME): a fresh game that cannot save, nothing in the cwd.
    log::ScopedCapture capture;
    PreferenceStore prefs(std::make_unique<FilePrefsStorage>(std::filesystem::path()));
    EXPECT_EQ(prefs.LoadStatus(), PrefsLoadStatus::Fresh);
    prefs.SetInt("total_score", 20);
    EXPECT_FALSE(prefs.Flush());
    // With an empty folder path, a file name alone would resolve against the working directory.
    EXPECT_FALSE(std::filesystem::exists("prefs.txt.tmp"));
    // The load and the failed flush together give one line, not one each.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("no data folder"), std::string::npos);
}

TEST(FilePrefsStorage, DefaultFolderFollowsTheUsersDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied because setenv may invalidate what getenv returned. The old pointers serve afterwards
    // only to tell a variable that was unset from one that was empty.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data/ann", 1);
    ::setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(DefaultPrefsFolder(), "/data/ann/homelife");
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(DefaultPrefsFolder(), "/home/ann/.local/share/homelife");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "", 1);
    // An empty HOME counts as no home, which gives the empty path that the storage refuses to save
    // to.
    EXPECT_EQ(DefaultPrefsFolder(), "");

    // The checks above are EXPECTs, which do not return early, so a failure still reaches this
    // restore.
    oldXdg ? ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

// A good file to damage: a few entries as the game writes them.
std::string GoodFile() {
    return EncodePrefs({{"FoodLevel", 700.0f},
                        {"Level02Value", std::int32_t{1}},
                        {"WaterLevel", 534.0f},
                        {"total_score", std::int32_t{120}}});
}

struct Damage {
    const char* name;
    // A std::string, not a char pointer, because some contents hold NUL bytes.
    std::string bytes;
    const char* reason;  // a fragment of the logged warning
};

std::vector<Damage> DamagedFiles() {
    const std::string good = GoodFile();
    // One past the header's newline. For the header "homelife-prefs 1" that is 17, so the 9-byte
    // cut below leaves "homelife-" and the cut at headerEnd + 7 ends within the first entry.
    const std::size_t headerEnd = good.find('\n') + 1;
    // Searched from the back, so the same text earlier in the file could not be mistaken for the
    // closing line.
    const std::size_t closingStart = good.rfind("end ");
    std::string badChecksum = good;
    // Five bytes replace five and the line stays well formed, so only the checksum can reveal the
    // change.
    badChecksum.replace(badChecksum.find(" 120\n"), 5, " 121\n");
    std::string wrongVersion = good;
    wrongVersion.replace(0, headerEnd, "homelife-prefs 2\n");
    // Neighbouring cuts test different rules: dropping just the final newline is already a cut-off
    // line, while a cut at a line end is reported as a missing closing line. The huge line is a
    // complete entry with an 8 MiB key, and the last case is 10 bytes over the size limit.
    return {
        {"empty", "", "the file is empty"},
        {"cut inside the header", good.substr(0, 9), "not a prefs file"},
        {"cut after the header line end", good.substr(0, headerEnd), "ends after its header"},
        {"cut inside the first entry", good.substr(0, headerEnd + 7), "last line is cut off"},
        {"cut after an entry", good.substr(0, good.find('\n', headerEnd) + 1), "no closing line"},
        {"cut before the closing line", good.substr(0, closingStart), "no closing line"},
        {"cut inside the closing line", good.substr(0, good.size() - 4), "last line is cut off"},
        {"closing line end missing", good.substr(0, good.size() - 1), "last line is cut off"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a prefs file"},
        {"someone else's text", "total_score=120\nWaterLevel=534\n", "not a prefs file"},
        {"bad checksum", badChecksum, "checksum mismatch"},
        {"wrong version", wrongVersion, "format version 2, this build reads 1"},
        {"huge line", "homelife-prefs 1\ni \"" + std::string(8u << 20, 'k') + "\" 1\n",
         "no closing line"},
        {"larger than any store", std::string(kMaxPrefsFileBytes + 10, '\n'), "larger than"},
    };
}

TEST(FilePrefsStorage, DamagedFileIsSetAsideLoggedAndTheStoreStartsFromDefaults) {
    for (const auto& damage : DamagedFiles()) {
        SCOPED_TRACE(damage.name);
        // A new folder for each case keeps "prefs.txt.damaged" free, so the exact name expected
        // below holds.
        TempFolder dir;
        const auto file = dir / "prefs.txt";
        WriteFile(file, damage.bytes);

        log::ScopedCapture capture;
        auto prefs = OpenStore(dir.Path());
        EXPECT_EQ(prefs->LoadStatus(), PrefsLoadStatus::SetAside);
        EXPECT_EQ(prefs->Size(), 0u);
        EXPECT_EQ(prefs->GetInt("total_score"), 0);
        ASSERT_EQ(capture.Lines().size(), 1u);
        const auto& line = capture.Lines()[0];
        EXPECT_EQ(line.level, LogLevel::Warning);
        EXPECT_NE(line.text.find(damage.reason), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("moved it to " + (dir / "prefs.txt.damaged").string()),
                  std::string::npos)
            << line.text;

        // The bytes are kept as they were, and the game saves afresh beside them.
        EXPECT_FALSE(std::filesystem::exists(file));
        // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print megabytes of contents.
        EXPECT_TRUE(ReadFile(dir / "prefs.txt.damaged") == damage.bytes);
        prefs->SetInt("total_score", 20);
        ASSERT_TRUE(prefs->Flush());
        // The first store is still open here, so the value read must come from the Flush and not
        // from a save on closing.
        EXPECT_EQ(OpenStore(dir.Path())->GetInt("total_score"), 20);
    }
}

TEST(FilePrefsStorage, LaterDamageIsSetAsideWithoutOverwritingEarlierDamage) {
    TempFolder dir;
    log::ScopedCapture capture;
    // Opening the store moves the file away, which frees the name for the next round. The first
    // damaged file gets no number and later ones count from .1.
    for (const char* garbage : {"first", "second", "third"}) {
        WriteFile(dir / "prefs.txt", garbage);
        (void)OpenStore(dir.Path());
    }
    EXPECT_EQ(ReadFile(dir / "prefs.txt.damaged"), "first");
    EXPECT_EQ(ReadFile(dir / "prefs.txt.damaged.1"), "second");
    EXPECT_EQ(ReadFile(dir / "prefs.txt.damaged.2"), "third");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_NE(capture.Lines()[2].text.find("prefs.txt.damaged.2"), std::string::npos);
}

TEST(FilePrefsStorage, SomethingUnreadableInThePlaceOfTheFileIsSetAsideToo) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "prefs.txt");
    // The link's target does not exist. Such a link must be set aside as unreadable, not taken for
    // a missing file.
    std::filesystem::create_symlink(dir / "elsewhere", dir / "other.txt");
    for (const char* name : {"prefs.txt", "other.txt"}) {
        SCOPED_TRACE(name);
        log::ScopedCapture capture;
        PreferenceStore prefs(std::make_unique<FilePrefsStorage>(dir.Path(), name));
        EXPECT_EQ(prefs.LoadStatus(), PrefsLoadStatus::SetAside);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].text.find("could not be read"), std::string::npos);
        // symlink_status looks at the link itself. A plain exists follows it and reports a
        // dangling link as absent, so this check would pass even if the link had stayed, and the
        // next would fail even if it had moved.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / name)));
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(dir / (std::string(name) + ".damaged"))));
    }
}

}  // namespace
}  // namespace engine
