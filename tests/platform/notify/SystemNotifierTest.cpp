// The desktop's reminder through a stand-in for gdbus that writes down its calls and answers as
// the notification service does: one reminder on the desktop at a time, withdrawn on cancel,
// and "shown" only for one the service took.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/notify/SystemNotifier.h"

namespace {

namespace fs = std::filesystem;

// Runs the notifier against a shell script that stands in for gdbus, so the tests check both the
// command lines sent out and the answers handed to the callback. Each test writes a script with a
// canned reply and exit status, gives its path to a notifier, queues requests and calls Drain
// before reading results. The scripts append to one log in a per-process temporary directory, so
// calls from several notifiers in a test add up there until TearDown deletes it.
class SystemNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hl-notifier-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        calls_ = dir_ / "calls";
        // The script never connects to this address; the variable only has to be set, as the last
        // check in the refusal test shows by unsetting it.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// A tool that logs its arguments, one call per line, and answers with `reply` and `status`.
    std::string Tool(const std::string& reply, int status) {
        // Named by status alone: a second tool with the same status overwrites the first.
        const fs::path tool = dir_ / ("gdbus-" + std::to_string(status));
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete and no longer open for writing when it is run. The reply sits in single quotes,
        // which keeps its parentheses from the shell but means it must contain no single quote
        // itself.
        std::ofstream(tool) << "#!/bin/sh\necho \"$*\" >> '" << calls_.string() << "'\necho '"
                            << reply << "'\nexit " << status << "\n";
        fs::permissions(tool, fs::perms::owner_all);
        return tool.string();
    }
    std::vector<std::string> Calls() const {
        std::ifstream in(calls_);
        std::vector<std::string> out;
        // If no tool has run, the log doesn't exist and the result is empty.
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    fs::path dir_, calls_;
};

TEST_F(SystemNotifierTest, AShownReminderIsReplacedThenWithdrawn) {
    // The 7 in this reply is the id to follow: the first Notify carries 0 (replace nothing), the
    // second carries 7, and the close names 7.
    engine::SystemNotifier notifier(Tool("(uint32 7,)", 0));
    std::vector<std::string> answers;
    auto done = [&](bool accepted, const std::string& why) {
        answers.push_back(accepted ? "accepted" : "refused: " + why);
    };
    notifier.Show(111, "Take care", "Come back", done);
    notifier.Show(111, "Take care", "Come back", done);
    notifier.Withdraw(111);
    notifier.Withdraw(111);  // already gone: no call
    notifier.Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"accepted", "accepted"}));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NE(calls[0].find("Notify 'Homelife' uint32 0 ''"), std::string::npos) << calls[0];
    EXPECT_NE(calls[1].find("Notify 'Homelife' uint32 7 ''"), std::string::npos)
        << "the second replaces the first: " << calls[1];
    EXPECT_NE(calls[2].find("CloseNotification uint32 7"), std::string::npos) << calls[2];
}

TEST_F(SystemNotifierTest, ARefusalIsToldWithTheServicesWords) {
    struct Case {
        const char* what;
        std::string reply;
        int status;
        std::string why;
    };
    const Case cases[] = {
        {"an error", "Error: GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown", 1,
         "Error: GDBus.Error:org.freedesktop.DBus.Error.ServiceUnknown"},
        {"no id in the answer", "()", 0, "the notification service gave no id: ()"},
    };
    for (const Case& c : cases) {
        engine::SystemNotifier notifier(Tool(c.reply, c.status));
        std::string why = "not answered";
        // Starts as true so that a callback that never runs fails the check.
        bool accepted = true;
        notifier.Show(111, "T", "B", [&](bool a, const std::string& w) {
            accepted = a;
            why = w;
        });
        notifier.Drain();
        EXPECT_FALSE(accepted) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        notifier.Withdraw(111);  // never shown: nothing to take back
        notifier.Drain();
    }
    EXPECT_EQ(Calls().size(), 2u) << "one Notify each, no CloseNotification";

    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // This tool would grant an id, so the refusal can come only from the unset variable.
    engine::SystemNotifier noBus(Tool("(uint32 7,)", 0));
    std::string why;
    noBus.Show(111, "T", "B", [&](bool, const std::string& w) { why = w; });
    noBus.Drain();
    EXPECT_EQ(why, "no desktop session bus");
}

}  // namespace
