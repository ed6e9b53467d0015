#pragma once
// Shows a reminder outside the game. Desktop: through the desktop's notification service
// (org.freedesktop.Notifications on the session D-Bus, reached with the `gdbus` tool started
// directly, without a shell, since no D-Bus client library is packaged here). Browser: the
// Notifications API, once the player has allowed it. Returns false when it could not be handed
// over (no session bus, no permission); the schedule is kept either way.

#include <string>

namespace engine {

bool ShowSystemNotification(const std::string& title, const std::string& body);
/// Browser: asks the player for permission to show notifications (no-op elsewhere).
void RequestNotificationPermission();

}  // namespace engine
