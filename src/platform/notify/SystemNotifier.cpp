/*
 * Puts reminders on the player's screen and takes them off, through one of two implementations
 * picked at compile time. The browser half calls small JavaScript functions and has its answer
 * before Show returns. The desktop half queues a task per request; one worker thread takes them in
 * order, starts the D-Bus tool and parses what it printed. Only those tasks touch shown_, so it
 * needs no lock, while mutex_ guards the queue and both flags.
 */
#include "platform/notify/SystemNotifier.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// clang-format off
// One Notification object per reminder id, under a tag of its own: a new one with the same tag
// takes the place of the old, and close() withdraws it.
EM_JS(int, hl_notify_show, (int id, const char* title, const char* body), {
    try {
        if (typeof Notification === "undefined" || Notification.permission !== "granted") return 0;
        Module.hlReminders = Module.hlReminders || {};
        if (Module.hlReminders[id]) Module.hlReminders[id].close();
        Module.hlReminders[id] = new Notification(UTF8ToString(title),
            {body: UTF8ToString(body), icon: "icon-192.png", tag: "reminder-" + id, renotify: true});
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, hl_notify_close, (int id), {
    try {
        if (Module.hlReminders && Module.hlReminders[id]) {
            Module.hlReminders[id].close();
            delete Module.hlReminders[id];
        }
    } catch (e) {}
});
EM_JS(void, hl_notify_ask, (), {
    try {
        // Asks only while the player has not decided; a granted or denied answer is left as it is.
        if (typeof Notification !== "undefined" && Notification.permission === "default")
            Notification.requestPermission();
    } catch (e) {}
});
// clang-format on

namespace engine {

SystemNotifier::SystemNotifier(std::string program) : program_(std::move(program)) {}
SystemNotifier::~SystemNotifier() = default;

void SystemNotifier::Show(int id, const std::string& title, const std::string& body, Done done) {
    const bool shown = hl_notify_show(id, title.c_str(), body.c_str()) != 0;
    if (done) done(shown, shown ? "" : "the browser does not allow notifications");
}

void SystemNotifier::Withdraw(int id) {
    hl_notify_close(id);
}

void SystemNotifier::Drain() {}

void RequestNotificationPermission() {
    hl_notify_ask();
}

}  // namespace engine

#else

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace engine {

namespace {

// gdbus reads each argument as GVariant text: quote texts so they stay plain strings.
std::string GVariantString(const std::string& text) {
    // Backslashes are escaped as well as quotes, or a text ending in one would swallow the closing
    // quote: it's becomes 'it\'s'.
    std::string out = "'";
    for (char c : text) {
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}

/// The id in a reply such as "(uint32 42,)"; 0 when there is none.
std::uint32_t ReplyId(const std::string& reply) {
    const auto at = reply.find("uint32 ");
    if (at == std::string::npos) return 0;
    // Skips the 7 characters of the found prefix; strtoul then stops at the comma, so (uint32 42,)
    // gives 42.
    return static_cast<std::uint32_t>(std::strtoul(reply.c_str() + at + 7, nullptr, 10));
}

std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "no answer" : line;
}

const std::vector<std::string> kService = {"call", "--session",
                                           "--dest=org.freedesktop.Notifications",
                                           "--object-path=/org/freedesktop/Notifications"};

}  // namespace

// worker_ is declared last in the class, so the mutex, the queue and the flags exist before Run
// starts using them.
SystemNotifier::SystemNotifier(std::string program)
    : program_(std::move(program)), worker_([this] { Run(); }) {}

// Tasks still queued are run before join returns, so their done callbacks can fire during
// destruction and what they use must still be alive.
SystemNotifier::~SystemNotifier() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SystemNotifier::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // The worker and Drain wait on the same condition, so waking just one could pick the wrong
    // waiter.
    wake_.notify_all();
}

// busy_ covers the last task, which has left the queue but is still running. Calling this from a
// done callback on the worker would wait forever, as busy_ stays set until that callback returns.
void SystemNotifier::Drain() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void SystemNotifier::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, and every call asked for is done
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        wake_.notify_all();
    }
}

// Returns the tool's exit status, or -1 when the pipe, the start or the wait fails or a signal
// ended the tool.
int SystemNotifier::Call(const std::vector<std::string>& args, std::string& output) const {
    // Each text is one argument of its own: nothing reaches a shell. What the tool prints
    // (its answer or its complaint) comes back through one pipe.
    std::vector<std::string> all = {program_};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies made on 1 and 2
    // lose that flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go before reading, or read would never report the end of the
    // output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        output = program_ + " cannot be started";
        return -1;
    }
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // Waiting comes after the output is drained: a child blocked on a full pipe would never exit.
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SystemNotifier::Show(int id, const std::string& title, const std::string& body, Done done) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        if (done) done(false, "no desktop session bus");
        return;
    }
    Post([this, id, title, body, done = std::move(done)] {
        const auto before = shown_.find(id);
        const std::uint32_t replaces = before == shown_.end() ? 0 : before->second;
        std::vector<std::string> args = kService;
        args.insert(args.end(), {"--method=org.freedesktop.Notifications.Notify", "'Homelife'",
                                 "uint32 " + std::to_string(replaces), "''", GVariantString(title),
                                 GVariantString(body), "[]", "@a{sv} {}", "int32 -1"});
        std::string reply;
        const int status = Call(args, reply);
        // A failed call's output is an error text, so no id is read from it; shown_ then keeps the
        // earlier id.
        const std::uint32_t given = status == 0 ? ReplyId(reply) : 0;
        if (given != 0) shown_[id] = given;
        if (!done) return;
        if (given != 0)
            done(true, "");
        else
            done(false, status == 0 ? "the notification service gave no id: " + FirstLine(reply)
                                    : FirstLine(reply));
    });
}

void SystemNotifier::Withdraw(int id) {
    // Queued behind any earlier Show, so an id that call received is already in shown_ when this
    // runs.
    Post([this, id] {
        const auto it = shown_.find(id);
        if (it == shown_.end()) return;
        std::vector<std::string> args = kService;
        args.insert(args.end(), {"--method=org.freedesktop.Notifications.CloseNotification",
                                 "uint32 " + std::to_string(it->second)});
        shown_.erase(it);
        std::string reply;
        Call(args, reply);
    });
}

void RequestNotificationPermission() {}

}  // namespace engine

#endif
