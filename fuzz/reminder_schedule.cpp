// Feeds arbitrary bytes to the reminder schedule as its saved file. Whatever the bytes, the
// schedule must load within its bounds or set the bytes aside untouched and start empty; it
// must never crash or overflow (the build checks signed overflow); and what it then saves, after
// a reminder at either end of time has been sent and the due ones taken, must load back whole.
//
// Each input is tried twice: as the whole file, and as the entries of a schedule's list.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "platform/log/Log.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/prefs/MemoryPrefsStorage.h"

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "reminder_schedule: %s\n", what);
        std::abort();
    }
}

void CheckBounds(const engine::NotificationCenter& center) {
    Require(center.Scheduled().size() <= engine::kMaxScheduledNotifications, "too many entries");
    for (const auto& s : center.Scheduled()) {
        Require(s.notification.repeatSeconds >= 0 &&
                    s.notification.repeatSeconds <= engine::kMaxNotificationRepeatSeconds,
                "a repeat out of range");
        Require(s.notification.title.size() <= engine::kMaxNotificationTextBytes &&
                    s.notification.text.size() <= engine::kMaxNotificationTextBytes,
                "a text beyond its cap");
    }
}

void CheckLoad(const std::string& file, std::int64_t now) {
    engine::log::ScopedCapture quiet;
    std::string saved;
    {
        auto owned = std::make_unique<engine::MemoryPrefsStorage>(file);
        engine::MemoryPrefsStorage& storage = *owned;
        engine::NotificationCenter center(std::move(owned), [now] { return now; });
        if (storage.setAside.empty()) {
            Require(quiet.Lines().empty(), "a good schedule was logged");
        } else {
            Require(storage.setAside.size() == 1 && storage.setAside[0] == file,
                    "damaged bytes changed");
            Require(center.Scheduled().empty(), "a damaged schedule not empty");
            Require(quiet.Lines().size() == 1, "damage not logged once");
        }
        CheckBounds(center);
        engine::Notification n;
        n.title = file.substr(0, 2048);
        n.fireTime = now;
        n.repeatSeconds = static_cast<std::int64_t>(file.size()) - 8;
        center.Send(n, "fuzz", 1);
        n.fireTime = std::numeric_limits<std::int64_t>::min();
        center.Send(n, "fuzz", 2);
        (void)center.TakeDue();
        (void)center.TakeDue();
        CheckBounds(center);
        if (storage.file) saved = *storage.file;
    }
    if (saved.empty()) return;
    Require(saved.size() <= engine::kMaxScheduleBytes, "wrote more than the reader takes");
    engine::log::ScopedCapture again;
    auto owned = std::make_unique<engine::MemoryPrefsStorage>(saved);
    engine::MemoryPrefsStorage& storage = *owned;
    engine::NotificationCenter center(std::move(owned), [now] { return now; });
    Require(storage.setAside.empty() && again.Lines().empty(), "a saved schedule does not load");
    CheckBounds(center);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The clock at an ordinary time, and at the far end of what the schedule can hold.
    const std::int64_t now = size % 2 ? 1'700'000'000 : (std::int64_t{1} << 52);
    CheckLoad(bytes, now);
    CheckLoad("{\"notifications\": [" + bytes + "]}", now);
    return 0;
}
