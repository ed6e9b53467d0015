#pragma once
// Shows reminders outside the game. Desktop: through the desktop's notification service
// (org.freedesktop.Notifications on the session D-Bus, reached with the `gdbus` tool started
// directly, without a shell, since no D-Bus client library is packaged here). Browser: the
// Notifications API, once the player has allowed it. The schedule is kept either way.
//
// One reminder of an id is on the desktop at a time: showing it again replaces the one shown
// before (the service's replaces_id; the browser's tag), and Withdraw takes it off the desktop
// (CloseNotification; the browser's close). The answer of the service comes back through
// `done`: accepted, or why not. The desktop's calls run in order on a worker thread of the
// notifier, so a slow or hung service never holds up a frame; `done` runs on that thread.
//
//   engine::SystemNotifier notifier;
//   notifier.Show(111, "Title", "Text", [](bool accepted, const std::string& why) { ... });
//   notifier.Withdraw(111);

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class SystemNotifier {
public:
    using Done = std::function<void(bool accepted, const std::string& why)>;

    /// `program`: the D-Bus tool to start (looked up on PATH).
    explicit SystemNotifier(std::string program = "gdbus");
    ~SystemNotifier();  // waits for the calls under way
    SystemNotifier(const SystemNotifier&) = delete;
    SystemNotifier& operator=(const SystemNotifier&) = delete;

    /// Shows reminder `id`, replacing the one of that id this notifier showed before.
    void Show(int id, const std::string& title, const std::string& body, Done done);
    /// Takes reminder `id` off the desktop, if this notifier showed it.
    void Withdraw(int id);
    /// Waits until every call asked for so far has been answered (tests).
    void Drain();

private:
    const std::string program_;
#ifndef __EMSCRIPTEN__  // the browser answers at once, on the main thread
    void Post(std::function<void()> task);
    void Run();
    /// Runs the tool with `args`; its exit status and what it printed.
    int Call(const std::vector<std::string>& args, std::string& output) const;

    std::map<int, std::uint32_t> shown_;  // reminder id -> the service's id (worker thread)
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
#endif
};

/// Browser: asks the player for permission to show notifications (no-op elsewhere).
void RequestNotificationPermission();

}  // namespace engine
