// Bad input to each reader of the game, through the headless runner as a player or a modder
// would give it: every row gets one clear message and its exit status (2 for bad data; 0 where
// the running game logs and goes on), and nothing hangs, crashes or turns non-finite.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/PrefsFormat.h"
#include "support/GameFixture.h"
#include "support/RunGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;
using testing_support::RunHeadless;
using testing_support::WriteFile;

/// Something in the place of a file that is not a file of bytes.
enum class Oddity { Fifo, Folder, DevZero, Huge, LinkLoop };

// Creates the missing parent folders first, so a row can name a path such as
// data/notifications/schedule.json in a fresh assets folder. The path itself must be free, since
// mkfifo and create_symlink fail on an existing name. hugeBytes matters to Huge alone.
void MakeOdd(const fs::path& at, Oddity kind, std::uintmax_t hugeBytes = 0) {
    fs::create_directories(at.parent_path());
    switch (kind) {
        case Oddity::Fifo:
            // Opening a FIFO for reading blocks until someone opens it for writing, and nobody
            // does here, so a reader that opens it without care would hang the run.
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
            break;
        case Oddity::Folder:
            fs::create_directories(at);
            break;
        case Oddity::DevZero:
            // A link stands in for the device, since making a device node takes privileges.
            // Reading through it yields zero bytes without end, so a reader that waits for the end
            // of the file would not return.
            fs::create_symlink("/dev/zero", at);
            break;
        case Oddity::LinkLoop:
            // The target is the bare file name, which resolves in the link's own folder and so
            // leads back to the link itself.
            fs::create_symlink(at.filename(), at);
            break;
        case Oddity::Huge:  // sparse: large on paper, nothing on disk
            // resize_file needs an existing file. The growth reads back as zero bytes after the
            // brace.
            WriteFile(at, "{");
            fs::resize_file(at, hugeBytes);
            break;
    }
}

/// Objects nested `levels` deep: a root with a chain of children.
std::string Chain(int levels) {
    // Builds the text with two loops instead of recursion, so 10000 levels cost no stack here.
    // Chain(2) gives an L0 whose children array holds L1: the first loop leaves L0 open, the brace
    // after it closes L1, and the second loop closes L0.
    std::string json;
    for (int i = 0; i < levels; ++i)
        json += "{\"name\": \"L" + std::to_string(i) + "\"" +
                (i + 1 < levels ? ", \"children\": [" : "");
    json += "}";
    // Starts at 1 because the innermost object opened no children array and is closed already.
    for (int i = 1; i < levels; ++i)
        json += "]}";
    return "{\"objects\": [" + json + "]}";
}

/// A row's set-up that puts an oddity in the place of a file of the assets folder.
std::function<void(const fs::path&)> Replace(std::string file, Oddity kind,
                                             std::uintmax_t hugeBytes = 0) {
    // Captures copies, because the returned function runs later, when the arguments of Replace are
    // gone.
    return [file, kind, hugeBytes](const fs::path& assets) {
        // Frees the name for MakeOdd. For a file that BadAssets or RunRows has written, such as
        // build.json, the creation would fail without this; for one that does not exist yet it
        // does nothing.
        fs::remove(assets / file);
        MakeOdd(assets / file, kind, hugeBytes);
    };
}

// One case of a table: RunRows applies setUp to a fresh assets folder, runs the game on it, and
// compares the exit status and what the game said.
struct Row {
    const char* what;
    std::function<void(const fs::path& assets)> setUp;  ///< writes the bad input
    std::vector<std::string> args;                      ///< beyond --assets and --seconds
    const char* message;                                ///< a part of standard error
    int status;
    std::string shellPrefix = "";  ///< a limit the run starts under ("ulimit -f 4; ")
};

/// An assets folder whose build list names one scene, "Bad" in Bad.json.
fs::path BadAssets() {
    const fs::path dir = FreshFolder("bad-input");
    WriteFile(dir / "scenes" / "build.json",
              R"({"scenes": [{"name": "Bad", "file": "Bad.json"}]})");
    fs::create_directories(dir / "prefabs");
    return dir;
}

// Runs the game once per row in an assets folder of its own, so no row sees another's files or
// saves. The checks on the run are EXPECTs, so a failing row does not keep the later ones from
// running, and SCOPED_TRACE names the row in each failure.
void RunRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path assets = BadAssets();
        // A good scene, written before setUp so that setUp may replace it. Rows that spoil another
        // file keep it, and the fault under test is then the one thing wrong.
        WriteFile(assets / "scenes" / "Bad.json", R"({"objects": [{"name": "Floor"}]})");
        row.setUp(assets);
        std::vector<std::string> args = {"--assets", assets.string(), "--seconds", "0.5",
                                         "--trace"};
        for (std::string a : row.args) {
            // The folder is not known when the tables are written, so a leading @ marks a path
            // inside it: "@data" becomes the data folder under this row's assets. An @ further
            // along in an argument is left alone.
            if (a.rfind("@", 0) == 0) a = (assets / a.substr(1)).string();  // @x: a file in it
            args.push_back(a);
        }
        const auto run = RunHeadless(args, "", row.shellPrefix);
        // What the game said: standard error, and the log lines of the trace.
        std::string said = run.err;
        // Where the game logs a problem and goes on, the message may be in the trace and not on
        // standard error, so both are searched. This is why each run gets --trace.
        for (const auto& line : run.Kind("log"))
            said += line.value("text", "") + "\n";
        EXPECT_EQ(run.status, row.status) << said;
        // An empty message is found in any text, so the rows that expect a good start check the
        // status and the player's numbers but no wording.
        EXPECT_NE(said.find(row.message), std::string::npos)
            << "the game said: " << said.substr(0, 4000);
        // No message quotes a huge input whole.
        EXPECT_LT(run.err.size(), 4096u);
        // Bad data must be reported in exactly one line, which also catches a message that quotes
        // raw line breaks from the input.
        if (row.status == 2) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1)
                << "one line: " << run.err;
        } else if (!run.lines.empty() && run.State().contains("player")) {
            // The game went on, so its player state must be usable: an entry that is not a number
            // at all fails here, as does an infinite one.
            for (const auto& v : run.State()["player"])
                EXPECT_TRUE(v.is_number() && std::isfinite(v.get<double>()))
                    << run.State()["player"];
        }
        fs::remove_all(assets);
    }
}

void Scene(const fs::path& assets, const std::string& json) {
    WriteFile(assets / "scenes" / "Bad.json", json);
}

TEST(BadInput, SceneFiles) {
    // Prefabs that include each other: P0 holds P1 ... P<n>; with `fanOut` instances each.
    auto prefabChain = [](const fs::path& assets, int levels, int fanOut, int leaves) {
        // Writes P0 to P(levels-1), each but the last holding fanOut instances of the next, and
        // the last holding plain objects. With 6, 10 and 10, P0 to P4 hold ten instances each and
        // P5 ten plain objects, so six small files expand to 10^6 leaves, past the limit of 100000
        // objects.
        for (int i = 0; i < levels; ++i) {
            std::string objects;
            const bool last = i + 1 == levels;
            for (int k = 0; k < (last ? leaves : fanOut); ++k) {
                objects += (k ? "," : "") + std::string("{\"name\": \"N") + std::to_string(k) +
                           "\"" + (last ? "" : ", \"prefab\": \"P" + std::to_string(i + 1) + "\"") +
                           "}";
            }
            WriteFile(assets / "prefabs" / ("P" + std::to_string(i) + ".json"),
                      "{\"objects\": [" + objects + "]}");
        }
        Scene(assets, R"({"objects": [{"name": "Top", "prefab": "P0"}]})");
    };
    // Limits on depth are tried from both sides: 256 children and 16 prefabs load, 257 and 17 are
    // refused. The NUL row gives std::string its length, since a plain conversion from the literal
    // would stop at the NUL: 15 bytes of JSON, the NUL and 4 of junk make 20, and the message
    // counts from 1, hence byte 16.
    RunRows({
        {"a FIFO",
         Replace("scenes/Bad.json", Oddity::Fifo),
         {},
         "Bad.json: the scene file is a FIFO, not a regular file",
         2},
        {"a folder",
         Replace("scenes/Bad.json", Oddity::Folder),
         {},
         "Bad.json: the scene file is a folder, not a file",
         2},
        {"/dev/zero",
         Replace("scenes/Bad.json", Oddity::DevZero),
         {},
         "Bad.json: the scene file is a device, not a regular file",
         2},
        {"17 MiB",
         Replace("scenes/Bad.json", Oddity::Huge, 17u << 20),
         {},
         "Bad.json: the scene file is larger than 16777216 bytes",
         2},
        {"a position beyond a float",
         [](auto& a) { Scene(a, R"({"objects": [{"name": "A", "position": [0, 1e300, 0]}]})"); },
         {},
         "Bad.json: /objects/0/position/1: expected a number that fits a float",
         2},
        {"a speed beyond a float",
         [](auto& a) {
             // 1e300 is a valid double but far above the largest float, about 3.4e38, so it has to
             // be refused before it is narrowed. The expected message shows that the path reaches
             // into nested settings.
             Scene(a, R"({"objects": [{"name": "A", "components": [
            {"type": "RigidbodyFirstPersonController", "movementSettings": {"ForwardSpeed": 1e300}}]}]})");
         },
         {},
         "/objects/0/components/0/movementSettings/ForwardSpeed: expected a number that fits a "
         "float",
         2},
        {"2^64-1 for an int",
         [](auto& a) {
             // The number fits an unsigned 64-bit integer but no signed one, and cutting it down
             // to 32 bits would quietly give -1. The message must repeat it digit for digit.
             Scene(a, R"({"objects": [{"name": "A", "components": [
            {"type": "Level01", "levelIndex": 18446744073709551615}]}]})");
         },
         {},
         "/levelIndex: expected a 32-bit integer, got the integer 18446744073709551615",
         2},
        {"a NUL byte, then garbage",
         [](auto& a) { Scene(a, std::string("{\"objects\": []}\0junk", 20)); },
         {},
         "Bad.json: /: a NUL byte at byte 16",
         2},
        {"a key given twice",
         [](auto& a) { Scene(a, R"({"objects": [{"name": "A", "active": true, "name": "B"}]})"); },
         {},
         "Bad.json: /objects/0/name: the key \"name\" appears twice in one object",
         2},
        {"a field name of 1 MB",
         [](auto& a) {
             // The key is 1048576 bytes long, so the message has to shorten it and say so; quoted
             // whole, it would also break the 4096-byte bound in RunRows.
             Scene(a, R"({"objects": [{"name": "A", ")" + std::string(1 << 20, 'k') + R"(": 1}]})");
         },
         {},
         "bytes left out",
         2},
        {"an unterminated string of 1 MB",
         [](auto& a) { Scene(a, R"({"objects": [{"name": ")" + std::string(1 << 20, 'n')); },
         {},
         "Bad.json: /: malformed JSON at byte",
         2},
        {"children 257 deep",
         [](auto& a) { Scene(a, Chain(257)); },
         {},
         "objects nested more than 256 levels deep",
         2},
        {"children 10000 deep",
         [](auto& a) { Scene(a, Chain(10000)); },
         {},
         "objects nested more than 256 levels deep",
         2},
        {"children 256 deep load", [](auto& a) { Scene(a, Chain(256)); }, {}, "", 0},
        {"prefabs 17 deep",
         [&](auto& a) { prefabChain(a, 17, 1, 1); },
         {},
         "prefabs nested more than 16 deep",
         2},
        {"prefabs 16 deep load", [&](auto& a) { prefabChain(a, 16, 1, 1); }, {}, "", 0},
        {"a prefab fan-out of a million objects",
         [&](auto& a) { prefabChain(a, 6, 10, 10); },
         {},
         "the scene would hold more than 100000 objects",
         2},
        {"a prefab that is a FIFO",
         [](auto& a) {
             // Replace would not be enough here: the scene must also name the prefab, so that
             // loading it leads to the FIFO.
             MakeOdd(a / "prefabs/Room.json", Oddity::Fifo);
             Scene(a, R"({"objects": [{"name": "A", "prefab": "Room"}]})");
         },
         {},
         "/objects/0/prefab: the prefab \"Room\"",
         2},
    });
}

TEST(BadInput, BuildList) {
    // Fixes the file name for this test's rows. BadAssets has already written a good build.json,
    // which Replace removes first.
    const auto replace = [](Oddity kind, std::uintmax_t bytes = 0) {
        return Replace("scenes/build.json", kind, bytes);
    };
    // The build list has a lower limit than a scene: 2u << 20 is 2097152 bytes, twice the 1048576
    // allowed.
    RunRows({
        {"a FIFO",
         replace(Oddity::Fifo),
         {},
         "build.json: the build list is a FIFO, not a regular file",
         2},
        {"a folder",
         replace(Oddity::Folder),
         {},
         "build.json: the build list is a folder, not a file",
         2},
        {"/dev/zero",
         replace(Oddity::DevZero),
         {},
         "build.json: the build list is a device, not a regular file",
         2},
        {"2 MiB",
         replace(Oddity::Huge, 2u << 20),
         {},
         "build.json: the build list is larger than 1048576 bytes",
         2},
    });
}

// The saves are the running game's: a bad one is logged and set aside, and the game goes on.
TEST(BadInput, PrefsFile) {
    // Each row here expects status 0, unlike the same oddities in place of a scene: bad saves must
    // not keep the player out of the game.
    const auto replace = [](Oddity kind) { return Replace("data/prefs.txt", kind); };
    // The saves live inside the row's assets folder, so they start out empty and are removed with
    // it.
    const std::vector<std::string> data = {"--data-dir", "@data"};
    const auto junkAfterTheEnd = [](const fs::path& a) {
        // Lets the game itself write a valid file, seeded with a score, and then adds to it. The
        // extra bytes are then the one fault, and the test does not depend on how the format
        // looks.
        const fs::path folder = a / "data";
        ASSERT_EQ(RunHeadless({"--scene", "Sandbox", "--data-dir", folder.string(), "--pref",
                               "total_score=5", "--seconds", "0"})
                      .status,
                  0);
        std::ofstream(folder / "prefs.txt", std::ios::app) << "junk\n";
    };
    // The link to /dev/zero is expected to fail with "Too many levels of symbolic links" although
    // there is no loop: on Linux, open reports this for a single link when told not to follow
    // links.
    RunRows({
        {"bytes after the end line", junkAfterTheEnd, data,
         "is damaged (bytes after the closing line (line ", 0},
        {"a FIFO", replace(Oddity::Fifo), data,
         "could not be read (not a regular file); moved it to", 0},
        {"a folder", replace(Oddity::Folder), data,
         "could not be read (not a regular file); moved it to", 0},
        {"a link to /dev/zero", replace(Oddity::DevZero), data,
         "could not be read (open: Too many levels of symbolic links)", 0},
        {"a key that is not UTF-8, with --frame-hashes",
         [](const fs::path& a) {
             // EncodePrefs yields a well-formed file, so the key is all that is wrong with it. The
             // bytes FF and FE occur nowhere in valid UTF-8; total_score is the entry that must
             // survive.
             WriteFile(a / "data" / "prefs.txt",
                       engine::EncodePrefs({{"\xff\xfe", 1}, {"total_score", 5}}));
         },
         {"--data-dir", "@data", "--frame-hashes"},
         "holds 1 key that is not valid UTF-8 (\"\\xff\\xfe\"); dropped it and kept the rest",
         0},
        {"a file-size limit below the save", [](auto&) {},
         [] {
             // The 200 key names alone come to 2690 bytes. ulimit -f counts in blocks of 512 or
             // 1024 bytes, depending on the shell, so a limit of 2 allows at most 2048 and the
             // save cannot fit. Passing the limit also raises SIGXFSZ, which ends a process by
             // default, so status 0 shows that the game outlives it.
             std::vector<std::string> args = {"--data-dir", "@data"};
             for (int i = 0; i < 200; ++i)
                 args.insert(args.end(), {"--pref", "seeded_key_" + std::to_string(i) + "=1"});
             return args;
         }(),
         "File too large); keeping the changes in memory", 0, "ulimit -f 2; "},
    });
}

// ads.json is a setting: a bad one stops the start, naming the file and what is wrong.
TEST(BadInput, AdSettingsFile) {
    const auto replace = [](Oddity kind, std::uintmax_t bytes = 0) {
        return Replace("data/ads.json", kind, bytes);
    };
    const auto ads = [](const std::string& text) {
        // Copies the text into the function it returns, which RunRows calls after this one has
        // ended.
        return [text](const fs::path& a) { WriteFile(a / "data" / "ads.json", text); };
    };
    const std::vector<std::string> data = {"--data-dir", "@data"};
    // A link is refused for being a link, whatever it leads to, while a scene file's link is
    // followed and its target reported. In the nested row the outer object is level 1, /fill is
    // level 2 and /fill/fill is level 3, one too many. The unterminated key is made of raw line
    // breaks, so quoting it would break the one-line rule in RunRows. The good file at the end
    // shows that valid settings still start.
    RunRows({
        {"a FIFO", replace(Oddity::Fifo), data,
         "ads.json: the ad settings file is a FIFO, not a regular file", 2},
        {"a folder", replace(Oddity::Folder), data,
         "ads.json: the ad settings file is a folder, not a file", 2},
        {"a link to /dev/zero", replace(Oddity::DevZero), data,
         "ads.json: the ad settings file is a symbolic link, which the game does not follow", 2},
        {"a link to itself", replace(Oddity::LinkLoop), data,
         "ads.json: the ad settings file is a symbolic link, which the game does not follow", 2},
        {"2 MiB", replace(Oddity::Huge, 2u << 20), data,
         "ads.json: the ad settings file is larger than 1048576 bytes", 2},
        {"a NUL byte, then padding", ads(std::string("{}\0", 3) + std::string(4096, ' ')), data,
         "ads.json: ad settings: /: a NUL byte at byte 3", 2},
        {"malformed JSON", ads("{\"fill\": "), data,
         "ads.json: ad settings: /: malformed JSON at byte", 2},
        {"a key given twice", ads(R"({"fill": 1, "fill": 0})"), data,
         "ads.json: ad settings: /fill: the key \"fill\" appears twice in one object", 2},
        {"a nested value", ads(R"({"fill": {"fill": {"fill": 1}}})"), data,
         "ads.json: ad settings: /fill/fill: values nested more than 2 levels deep", 2},
        {"a key of 1 MB", ads("{\"" + std::string(1000000, 'k') + "\": 1}"), data,
         "(1000000 bytes) (known: fill", 2},
        {"an unterminated key of 500 KB", ads("{\"" + std::string(500000, '\n')), data,
         "ads.json: ad settings: /: malformed JSON at byte", 2},
        {"a good file starts", ads(R"({"interstitial.fill": false})"), data, "", 0},
    });
}

// The reminder schedule is saved state: a damaged one is logged and set aside, and the game
// starts with an empty schedule.
TEST(BadInput, ScheduleFile) {
    // The path lies two folders below the assets folder, in the data folder that the arguments
    // select.
    const auto schedule = [](const std::string& text) {
        return [text](const fs::path& a) {
            WriteFile(a / "data" / "notifications" / "schedule.json", text);
        };
    };
    // Supplies the other fields of a notification with plausible values and leaves the id and any
    // extras to the row, so the error is about the row's field.
    const auto entry = [](const std::string& fields) {
        return R"({"notifications": [{"channel": "c", "title": "T", "text": "B", "fireTime": 1, )" +
               fields + "}]}";
    };
    // Ids run from 0 to 999 without a repeat, so the number of entries, above the limit of 64, is
    // the one thing wrong.
    std::string many = R"({"notifications": [)";
    for (int i = 0; i < 1000; ++i)
        many += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) +
                R"(, "channel": "c", "title": "T", "text": "B", "fireTime": 1})";
    many += "]}";
    const std::vector<std::string> data = {"--data-dir", "@data"};
    // The numeric rows sit at the edges of their types. A nextFire of -9223372036854775808 is the
    // lowest 64-bit integer, so taking even one repeat of 60 seconds from it would overflow, and
    // the value has to be refused on reading. The row of 100000 brackets would exhaust the stack
    // of a parser that recurses without a limit.
    RunRows({
        {"{{{", schedule("{{{"), data, "/: malformed JSON at byte 2", 0},
        {"100000 deep", schedule(std::string(100000, '[') + std::string(100000, ']')), data,
         "values nested more than 8 levels deep", 0},
        {"an id that is a string", schedule(entry(R"("id": "111")")), data,
         "/notifications/0/id: expected an integer from -2147483648 to 2147483647", 0},
        {"an id of 1e39", schedule(entry(R"("id": 1e39)")), data,
         "/notifications/0/id: expected an integer from -2147483648 to 2147483647", 0},
        {"a repeat of 2^63-1", schedule(entry(R"("id": 1, "repeatSeconds": 9223372036854775807)")),
         data, "/notifications/0/repeatSeconds: expected an integer from 0 to", 0},
        {"nextFire at the bottom of int64, repeating",
         schedule(entry(R"("id": 1, "repeatSeconds": 60, "nextFire": -9223372036854775808)")), data,
         "/notifications/0/nextFire: expected an integer from", 0},
        {"1000 entries", schedule(many), data, "/notifications: more than 64 notifications", 0},
        {"a FIFO", Replace("data/notifications/schedule.json", Oddity::Fifo), data,
         "could not be read (not a regular file); it was set aside", 0},
    });
}

// Needs two runs over the same data folder, so it cannot be a row of RunRows, which deletes the
// folder after one.
TEST(BadInput, ADamagedScheduleIsSetAsideOnceAndTheNextStartIsQuiet) {
    const fs::path data = FreshFolder("schedule");
    WriteFile(data / "notifications" / "schedule.json", R"({"notifications": [{"id": "x"}]})");
    const std::vector<std::string> args = {"--scene",   "Sandbox", "--data-dir", data.string(),
                                           "--seconds", "0.2",     "--trace"};
    const auto first = RunHeadless(args);
    ASSERT_EQ(first.status, 0) << first.err;
    // The damaged file is kept under a new name, which clears the old one for the next start while
    // its content stays available.
    EXPECT_TRUE(fs::exists(data / "notifications" / "schedule.json.damaged"));
    const auto second = RunHeadless(args);
    ASSERT_EQ(second.status, 0) << second.err;
    // If the first run had left the damaged file in place, the same complaint would turn up again
    // here.
    for (const auto& line : second.Kind("log"))
        EXPECT_EQ(line.value("text", "").find("notification schedule"), std::string::npos) << line;
    fs::remove_all(data);
}

// A saved key that is not UTF-8 is dropped, the rest kept, and the next save leaves it out.
TEST(BadInput, AStoredKeyThatIsNotUtf8IsDroppedAndTheRestKept) {
    const fs::path data = FreshFolder("utf8-key");
    // C0 AF looks like a two-byte character, a lead byte and a continuation byte, but it is an
    // overlong form that UTF-8 forbids. A check of the bit patterns alone would let it through.
    WriteFile(data / "prefs.txt", engine::EncodePrefs({{"\xc0\xaf", 1}, {"total_score", 5}}));
    const std::vector<std::string> args = {"--scene",   "Sandbox", "--data-dir", data.string(),
                                           "--seconds", "0.2",     "--trace",    "--frame-hashes"};
    const auto first = RunHeadless(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.State()["prefs"]["total_score"], 5);
    // Reads what the first run saved. A complaint about UTF-8 now would mean that the key was
    // dropped in memory but written back to the file.
    const auto second = RunHeadless(args);
    ASSERT_EQ(second.status, 0) << second.err;
    for (const auto& line : second.Kind("log"))
        EXPECT_EQ(line.value("text", "").find("UTF-8"), std::string::npos) << line;
    // The good entry must survive the save as well as the first load.
    EXPECT_EQ(second.State()["prefs"]["total_score"], 5);
    fs::remove_all(data);
}

TEST(BadInput, ScriptFiles) {
    const auto script = [](const std::string& text) {
        return [text](const fs::path& a) { WriteFile(a / "script.jsonl", text); };
    };
    // No script exists beforehand, so the removal in Replace has nothing to do and the oddity
    // takes the free name.
    const auto odd = [](Oddity kind, std::uintmax_t bytes = 0) {
        return Replace("script.jsonl", kind, bytes);
    };
    const std::vector<std::string> use = {"--script", "@script.jsonl"};
    // The ":1:" in the messages is the line of the script. 3e38 still fits a float, so it is the
    // range of 1000 that refuses it; -1000.5 is just outside and 1000 just inside, where the view
    // must stay finite. A stick pushed too far is accepted, unlike the mouse. A touch id of 0.5
    // must not be cut down to 0, which would be a valid id.
    RunRows({
        {"a FIFO", odd(Oddity::Fifo), use, "script.jsonl\": it is a FIFO, not a regular file", 2},
        {"a folder", odd(Oddity::Folder), use, "script.jsonl\": it is a folder, not a file", 2},
        {"/dev/zero",
         [](auto&) {},
         {"--script", "/dev/zero"},
         "\"/dev/zero\": it is a device, not a regular file",
         2},
        {"17 MiB", odd(Oddity::Huge, 17u << 20), use,
         "script.jsonl\": it is larger than 16777216 bytes", 2},
        {"Mouse X beyond a float", script(R"({"t": 0, "axis": "Mouse X", "value": 3e38})"), use,
         ":1: Mouse X expects a value from -1000 to 1000", 2},
        {"Mouse Y past 1000", script(R"({"t": 0, "axis": "Mouse Y", "value": -1000.5})"), use,
         ":1: Mouse Y expects a value from -1000 to 1000", 2},
        {"Mouse X at 1000 turns and stays finite",
         script(R"({"t": 0, "axis": "Mouse X", "value": 1000})"
                "\n"
                R"({"t": 0, "axis": "Mouse Y", "value": -1000})"),
         use, "", 0},
        {"Horizontal of 1e300 is a full stick",
         script(R"({"t": 0, "axis": "Horizontal", "value": 1e300})"), use, "", 0},
        {"an unknown axis", script(R"({"t": 0, "axis": "Sideways", "value": 1})"), use,
         ":1: unknown axis \"Sideways\"", 2},
        {"an unknown button", script(R"({"t": 0, "button": "Fire"})"), use,
         ":1: unknown button \"Fire\"", 2},
        {"an unknown field in a drag",
         script(R"({"t": 0, "drag": {"from": "A", "to": "B", "speed": 2}})"), use,
         ":1: unknown field \"speed\" in drag", 2},
        {"a NUL byte, then garbage",
         script(std::string("{\"t\": 0, \"button\": \"Jump\"}\0junk", 31)), use,
         ":1: a NUL byte in the line", 2},
        {"a touch id of 1e300",
         script(R"({"t": 0, "touch": [{"id": 1e300, "phase": "began", "x": 1, "y": 1}]})"), use,
         ":1: each touch needs an integer \"id\"", 2},
        {"a touch id of 0.5",
         script(R"({"t": 0, "touch": [{"id": 0.5, "phase": "began", "x": 1, "y": 1}]})"), use,
         ":1: each touch needs an integer \"id\"", 2},
        {"a touch at 1e300",
         script(R"({"t": 0, "touch": [{"id": 1, "phase": "began", "x": 1e300, "y": 1}]})"), use,
         "(pixels, at most 100000 in size)", 2},
        {"a drag of 1e300 seconds",
         script(R"({"t": 0, "drag": {"from": "A", "to": "B", "seconds": 1e300}})"), use,
         ":1: drag expects", 2},
        {"a key given twice", script(R"({"t": 0, "button": "Jump", "t": 1})"), use,
         ":1: /t: the key \"t\" appears twice in one object", 2},
        {"a pref key that is not UTF-8",
         script("{\"t\": 0, \"pref\": {\"key\": \"\xff\", \"value\": 1}}"), use,
         ":1: expected one JSON object per line", 2},
        {"a field name of 1 MB", script("{\"t\": 0, \"" + std::string(1 << 20, 'f') + "\": 1}"),
         use, "(1048576 bytes)", 2},
        {"a rub of 1e300 seconds", script(R"({"t": 0, "rub": {"object": "A", "seconds": 1e300}})"),
         use, ":1: rub expects", 2},
    });
}

TEST(BadInput, CommandLine) {
    // These rows spoil no file: the good scene from RunRows stays, and the fault is in the
    // arguments.
    const auto none = [](auto&) {};
    // C3 opens a two-byte character, but the next byte is the equals sign, so the key ends in the
    // middle of it. The long value has to reach the game as one argument, and Linux commonly caps
    // a single argument at 128 KiB, which leaves little room above 100000 digits.
    RunRows({
        {"a pref key that is not UTF-8",
         none,
         {"--pref", "\xff\xfe=1"},
         "--pref: the key is not valid UTF-8",
         2},
        {"a pref key cut inside a character",
         none,
         {"--pref", "caf\xc3=1"},
         "--pref: the key is not valid UTF-8",
         2},
        {"a pref value of 1 MB",
         none,
         {"--pref", "total_score=" + std::string(100000, '9')},
         "(100000 bytes) is not a 32-bit integer",
         2},
    });
}

TEST(BadInput, FoldersMadeForTheDataArePrivate) {
    const fs::path root = FreshFolder("data-dir");
    // Two missing levels, so the game has to create the parent as well as the data folder itself.
    const fs::path data = root / "made" / "here";
    const auto run =
        RunHeadless({"--scene", "Sandbox", "--data-dir", data.string(), "--seconds", "0.1"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The root is left out because the test made it, not the game.
    for (const fs::path& folder : {root / "made", data}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        // The mask drops the file type bits and keeps the permissions, which must be the owner's
        // alone. Folders made with the usual default mode would show 0755 under a umask of 022 and
        // fail.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    fs::remove_all(root);
}

}  // namespace
