#pragma once
// The local notification schedule: channels and notifications by identifier, as a phone's
// notification service keeps them, persisted beside the prefs so that it survives the game.
// The schedule is the truth; while the game runs, TakeDue hands each reminder that has come due
// to the front's display (the desktop's notification service, the browser's Notifications API).
//
// clang-format off
//   auto file = std::make_unique<FilePrefsStorage>(dir / "notifications", "schedule.json");
//   engine::NotificationCenter center(std::move(file));
//   center.RegisterChannel({.id = "hollin_notification", ...});
//   if (center.Status(111) == NotificationStatus::Scheduled) center.Replace(111, n, "hollin_notification");
//   else center.Send(n, "hollin_notification", 111);
// clang-format on
//
// Times are seconds since the Unix epoch of the device's clock.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStorage.h"

namespace engine {

/// The schedule is saved state, read at every start: what it holds is bounded, so that the file
/// the game writes is always one it reads back. A file beyond these is damaged and set aside.
inline constexpr std::size_t kMaxScheduledNotifications = 64;
inline constexpr std::size_t kMaxNotificationTextBytes = 1024;  ///< a title, text, icon, channel
inline constexpr std::int64_t kMaxNotificationRepeatSeconds = 100ll * 366 * 24 * 3600;
inline constexpr std::size_t kMaxScheduleDepth = 8;  ///< objects and arrays inside each other
inline constexpr std::size_t kMaxScheduleBytes = 4u * 1024u * 1024u;

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// "unavailable", "unknown", "scheduled", "delivered".
const char* ToString(NotificationStatus status);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  ///< none 0, low 2, default 3, high 4
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;  ///< secret -1, private 0, public 1
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;       ///< when it first fires
    std::int64_t repeatSeconds = 0;  ///< 0: fires once
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification notification;
    std::int64_t nextFire = 0;  ///< the next time it fires (fireTime until it first fired)
    bool delivered = false;     ///< it has fired and is on display
};

class NotificationCenter {
public:
    /// `storage` keeps the schedule (null: the service is unavailable, nothing is kept);
    /// `now` is the device clock (null: the system clock).
    explicit NotificationCenter(std::unique_ptr<PrefsStorage> storage,
                                std::function<std::int64_t()> now = {});

    void RegisterChannel(const NotificationChannel& channel);
    NotificationStatus Status(int id);
    /// Takes a notification off the schedule and off the display.
    void Cancel(int id);
    /// Told of every cancel: the front takes the reminder off its display too.
    std::function<void(int id)> onCancelled;
    /// Replaces the scheduled notification `id` (sends it when there is none).
    void Replace(int id, const Notification& n, const std::string& channel);
    /// Schedules `n` under `id`; an earlier one with that id is replaced, never duplicated. Texts
    /// are made valid UTF-8 and cut to kMaxNotificationTextBytes; a new id beyond
    /// kMaxScheduledNotifications is refused with a logged warning.
    void Send(const Notification& n, const std::string& channel, int id);

    /// Reminders whose time has come since the last call, marked delivered and, when they
    /// repeat, moved to their next time. The front shows them.
    std::vector<ScheduledNotification> TakeDue();

    const std::vector<ScheduledNotification>& Scheduled() const { return list_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    std::int64_t Now() const;
    /// Where the schedule is kept, for log lines.
    std::string Describe() const { return storage_ ? storage_->Describe() : "nowhere"; }

private:
    void Load();
    void Save();
    ScheduledNotification* Find(int id);
    void Refresh();

    std::unique_ptr<PrefsStorage> storage_;
    std::function<std::int64_t()> now_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> list_;
};

}  // namespace engine
