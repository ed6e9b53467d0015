// The ad manager arms the one reminder notification on every start: channel
// "hollin_notification", notification 111, first in NotificationDelayInMinutes minutes and, by
// default, repeating at that interval. A fixed id keeps it one; each start pushes it back.

#include <algorithm>

#include "platform/notify/NotificationCenter.h"
#include "platform/notify/SystemNotifier.h"
#include "platform/runtime/Engine.h"
#include "services/GameAdManager.h"

namespace game {

namespace {

constexpr const char* kChannelId = "hollin_notification";
constexpr int kNotificationId = 111;

}  // namespace

void GameAdManager::InitializeNotifications() {
    engine::NotificationCenter& center = engine().Notifications();
    center.RegisterChannel({.id = kChannelId,
                            .name = "Default Channel for Hollin",
                            .description = "Hollin game notifications",
                            .importance = 3,
                            .canBypassDnd = false,
                            .canShowBadge = false,
                            .enableLights = false,
                            .enableVibration = false,
                            .lockScreenVisibility = 0});

    bool replace = false;
    switch (center.Status(kNotificationId)) {
        case engine::NotificationStatus::Scheduled:
            replace = true;
            break;
        case engine::NotificationStatus::Delivered:
            center.Cancel(kNotificationId);
            break;
        case engine::NotificationStatus::Unavailable:
        case engine::NotificationStatus::Unknown:
            break;
    }

    // A delay of 0 or less would fire at once and repeat without pause: at least a minute.
    const std::int64_t seconds = std::max(1, NotificationDelayInMinutes) * std::int64_t{60};
    engine::Notification reminder{.title = NotificationTitle,
                                  .text = NotificationBody,
                                  .smallIcon = "icon_0",
                                  .largeIcon = "icon_1",
                                  .fireTime = center.Now() + seconds,
                                  .repeatSeconds = RepeatNotification ? seconds : 0};
    if (replace)
        center.Replace(kNotificationId, reminder, kChannelId);
    else
        center.Send(reminder, kChannelId, kNotificationId);
    engine::RequestNotificationPermission();
}

}  // namespace game
