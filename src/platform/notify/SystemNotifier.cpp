/*
 * Hands a title and a body to whatever shows notifications on the platform, with one
 * implementation for Emscripten and one for the desktop. The browser half calls JavaScript and
 * reports whether a notification object was created. The desktop half starts gdbus and returns at
 * once, so true there means that the process started, not that the text appeared.
 */
#include "platform/notify/SystemNotifier.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, hl_notify_show, (const char* title, const char* body), {
    try {
        // The typeof test comes first because naming an undeclared global would throw.
        if (typeof Notification === "undefined" || Notification.permission !== "granted") return 0;
        new Notification(UTF8ToString(title), {body: UTF8ToString(body), icon: "icon-192.png"});
        return 1;
    } catch (e) {
        // Some browsers throw from the constructor even with permission granted; that counts as
        // not shown.
        return 0;
    }
});
EM_JS(void, hl_notify_ask, (), {
    try {
        // Asks only while the player has not decided; a grant or a refusal is left as it is.
        if (typeof Notification !== "undefined" && Notification.permission === "default")
            Notification.requestPermission();
    } catch (e) {}
});
// clang-format on

namespace engine {

bool ShowSystemNotification(const std::string& title, const std::string& body) {
    return hl_notify_show(title.c_str(), body.c_str()) != 0;
}

void RequestNotificationPermission() {
    hl_notify_ask();
}

}  // namespace engine

#else

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace engine {

namespace {

// gdbus reads each argument as GVariant text: quote texts so they stay plain strings.
std::string GVariantString(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // Without the escape a quote would end the text early, and a final backslash would swallow
        // the closing quote. For example, it's becomes 'it\'s'.
        if (c == '\\' || c == '\'') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

bool ShowSystemNotification(const std::string& title, const std::string& body) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return false;
    // Each text is one argument of its own: nothing reaches a shell.
    std::vector<std::string> args = {"gdbus",
                                     "call",
                                     "--session",
                                     "--dest=org.freedesktop.Notifications",
                                     "--object-path=/org/freedesktop/Notifications",
                                     "--method=org.freedesktop.Notifications.Notify",
                                     "'Homelife'",
                                     "uint32 0",
                                     "''",
                                     GVariantString(title),
                                     GVariantString(body),
                                     "[]",
                                     "@a{sv} {}",
                                     "int32 -1"};
    // These pointers go into the strings of args, so args must not change until the spawn call has
    // returned.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns an error number directly, with 0 for success.
    if (posix_spawnp(&pid, "gdbus", nullptr, nullptr, argv.data(), environ) != 0) return false;
    // An exited child stays a zombie until someone waits for it. The detached thread does that, so
    // the caller is not held up.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void RequestNotificationPermission() {}

}  // namespace engine

#endif
