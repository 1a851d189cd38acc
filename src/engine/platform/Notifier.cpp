/*
 * Passes the game's calls on to the current platform and its schedule.
 */
#include "engine/platform/Notifier.h"

#include "engine/platform/Platform.h"

namespace Engine::Notifier {

void RegisterChannel(const NotificationChannel& channel) { Platform::Current().notifications.RegisterChannel(channel); }

int Send(const Notification& notification) {
    Platform& platform = Platform::Current();
    const int id = platform.notifications.Add(notification);
    // One that is already due shows now instead of next frame, and unless it repeats, its id is no
    // longer scheduled on return.
    platform.ShowDueNotifications();
    return id;
}

bool IsScheduled(int id) { return Platform::Current().notifications.Has(id); }

void CancelAll() {
    // This drops those still waiting; the next line withdraws those already shown.
    Platform::Current().notifications.Clear();
    Platform::Current().WithdrawNotifications();
}

}  // namespace Engine::Notifier
