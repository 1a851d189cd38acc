/*
 * Keeps notifications by id until `TakeDue` hands out those whose time has come.
 */
#include "engine/platform/NotificationSchedule.h"

namespace Engine {

int NotificationSchedule::ImportanceOf(const Notification& notification) const {
    const auto channel = channels_.find(notification.channel);
    return channel == channels_.end() ? NotificationChannel{}.importance : channel->second.importance;
}

int NotificationSchedule::Add(const Notification& notification) {
    // Ids start at 1, and `Clear` does not reset the count, so an old id never names a newer
    // notification.
    waiting_[++lastId_] = notification;
    return lastId_;
}

std::vector<Notification> NotificationSchedule::TakeDue(DateTime now) {
    std::vector<Notification> due;
    for (auto& [id, notification] : waiting_) {
        if (notification.fireTime > now) continue;
        due.push_back(notification);
        // Skips the missed turns: due at 100, every 60, taken at 250 gives 150 / 60 + 1 = 3 steps,
        // so 280. The 1 puts it past `now` even when it is exactly on time.
        if (const auto interval = notification.repeatInterval; interval.count() > 0)
            notification.fireTime += interval * ((now - notification.fireTime) / interval + 1);
    }
    // Repeating ones have just moved past `now`, so this removes only those that fire once.
    std::erase_if(waiting_, [now](const auto& entry) { return entry.second.fireTime <= now; });
    return due;
}

}  // namespace Engine
