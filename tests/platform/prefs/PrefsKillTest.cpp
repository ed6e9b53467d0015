// Killing the game at any moment must leave a saved store that loads cleanly and holds exactly
// one frame's writes. prefs_writer saves a growing counter every 2 ms; this test kills it with
// SIGKILL at random (seeded) moments, many times over, and loads what it left each time. Two
// writers at once on one folder leave it just as whole.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "../../tools/PrefsWriterFrame.h"
#include "TempFolder.h"
#include "platform/log/Log.h"
#include "platform/prefs/FilePrefsStorage.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsFormat.h"
#include "support/RunGame.h"

namespace engine {
namespace {

constexpr int kKills = 120;

// Starts the writer and returns once it has loaded the store (or has died trying); `said` gets
// its first line ("ready" or "ready read-only").
// The writer's next line.
std::string ReadLine(int fd) {
    std::string line;
    char byte = 0;
    for (;;) {
        const ssize_t got = ::read(fd, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0 || byte == '\n') break;
        line += byte;
    }
    return line;
}

// `extra`: more arguments; `output`: if given, keeps the writer's output open there.
pid_t StartWriter(const std::string& tool, const std::string& folder, std::string* said = nullptr,
                  std::vector<std::string> extra = {}, int* output = nullptr) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ready[1], STDOUT_FILENO);
        ::close(ready[0]);
        ::close(ready[1]);
        std::vector<std::string> args = {tool, folder, "0.002"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(tool.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(ready[1]);
    const std::string line = ReadLine(ready[0]);
    if (output)
        *output = ready[0];
    else
        ::close(ready[0]);
    if (said) *said = line;
    return pid;
}

// Stops a writer for good.
void Kill(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

TEST(PrefsKill, KilledAtAnyMomentTheStoreHoldsExactlyOneSavedFrame) {
    const std::string tool = HL_BINARY_DIR "/tests/prefs_writer";
    ASSERT_TRUE(std::filesystem::exists(tool)) << tool << " is built with the tests";
    test_support::TempFolder dir;
    const std::string folder = dir.Path().string();

    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> lifetimeMicros(0, 25000);  // after the load
    std::int32_t lastCounter = 0;
    int advanced = 0;
    int insideASave = 0;  // kills that caught a save between creating its file and the rename
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t pid = StartWriter(tool, folder);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(lifetimeMicros(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself (exit " << WEXITSTATUS(status) << ")";

        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            insideASave += entry.path().filename().string().rfind("prefs.txt.tmp", 0) == 0;
        log::ScopedCapture capture;
        PreferenceStore prefs(std::make_unique<FilePrefsStorage>(dir.Path()));
        ASSERT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
        if (prefs.LoadStatus() == PrefsLoadStatus::Fresh) {
            ASSERT_EQ(lastCounter, 0) << "a saved store disappeared";
        } else {
            ASSERT_EQ(prefs.LoadStatus(), PrefsLoadStatus::Loaded);
            std::int32_t counter = 0;
            const std::string problem = prefs_writer::CheckFrame(prefs.Snapshot(), counter);
            ASSERT_EQ(problem, "");
            ASSERT_GE(counter, lastCounter) << "the counter went backwards";
            advanced += counter > lastCounter;
            lastCounter = counter;
        }
        // Only the store itself remains: no temporary file, nothing set aside.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            ASSERT_EQ(entry.path().filename(), "prefs.txt");
        }
    }
    // Most runs live long enough to save (every 2 ms); otherwise this test proves little.
    EXPECT_GT(advanced, kKills / 4);
    RecordProperty("runs_that_saved", advanced);
    RecordProperty("kills_inside_a_save", insideASave);
}

// The game saves the interval's writes on a thread of its own; a pause still saves durably
// before the game goes on, so a kill right after it finds the paused values, whatever the
// thread was doing.
TEST(PrefsKill, KilledRightAfterAPauseTheStoreHoldsThePausedFrame) {
    const std::string tool = HL_BINARY_DIR "/tests/prefs_writer";
    test_support::TempFolder dir;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int output = -1;
        const pid_t pid =
            StartWriter(tool, dir.Path().string(), nullptr,
                        {"--thread", "--pause-after", std::to_string(200 + 97 * run)}, &output);
        ASSERT_GT(pid, 0);
        const std::string paused = ReadLine(output);
        Kill(pid);
        ::close(output);
        ASSERT_EQ(paused.rfind("paused ", 0), 0u) << paused;
        const std::int32_t pausedAt = std::stoi(paused.substr(7));
        PreferenceStore prefs(std::make_unique<FilePrefsStorage>(dir.Path()));
        ASSERT_EQ(prefs.LoadStatus(), PrefsLoadStatus::Loaded);
        std::int32_t counter = 0;
        ASSERT_EQ(prefs_writer::CheckFrame(prefs.Snapshot(), counter), "");
        EXPECT_EQ(counter, pausedAt);
    }
}

// Two games on one folder: the second reads the saves and writes nothing, so the file a reader
// finds at any moment is always one whole frame of the first, never empty or mixed.
TEST(PrefsTwoWriters, TheSecondGameOnAFolderOnlyReadsAndTheFileStaysWhole) {
    const std::string tool = HL_BINARY_DIR "/tests/prefs_writer";
    test_support::TempFolder dir;
    const std::string folder = dir.Path().string();
    std::string first, second;
    const pid_t a = StartWriter(tool, folder, &first);
    const pid_t b = StartWriter(tool, folder, &second);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(first, "ready");
    EXPECT_EQ(second, "ready read-only");

    int reads = 0;
    std::string problem;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    while (std::chrono::steady_clock::now() < until && problem.empty()) {
        std::ifstream in(dir.Path() / "prefs.txt", std::ios::binary);
        if (!in) continue;  // not saved yet
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        PrefsParseResult parsed = ParsePrefs(bytes);
        if (!parsed.ok) {
            problem = "read " + std::to_string(reads) + ": " + parsed.error + " (" +
                      std::to_string(bytes.size()) + " bytes)";
            break;
        }
        std::vector<PrefEntry> entries;
        for (const auto& [key, value] : parsed.table)
            entries.push_back({key, value});
        std::int32_t counter = 0;
        problem = prefs_writer::CheckFrame(entries, counter);
        ++reads;
    }
    Kill(a);
    Kill(b);
    EXPECT_EQ(problem, "");
    EXPECT_GT(reads, 100);
    RecordProperty("reads", reads);
}

// The game itself says so when it finds its data folder taken.
TEST(PrefsTwoWriters, TheGameSaysItOnlyReadsAFolderAnotherGameHolds) {
    test_support::TempFolder dir;
    FilePrefsStorage holder(dir.Path());
    ASSERT_EQ(holder.Load().readOnly, "");
    const auto run = testing_support::RunHeadless(
        {"--scene", "Sandbox", "--data-dir", dir.Path().string(), "--seconds", "0.1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("prefs: another instance of the game is using " + dir.Path().string()),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace engine
