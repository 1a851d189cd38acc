#include "online/notifications/Notifications.h"

#include "online/notifications/GameNotifications.h"

namespace Garvek {

void Notifications::OnStart() {
    constexpr const char* channel = "channel_id";
    constexpr std::chrono::days interval{5};

    GameNotifications::RegisterChannel(channel);
    auto reminder = GameNotifications::Make(channel, "Hey! Come back! Your base needs you!");
    reminder.fireTime += interval;
    reminder.repeatInterval = interval;
    // Earlier reminders can only be cancelled together with everything else, so first see that scheduling works.
    if (Notifier::IsScheduled(Notifier::Send(reminder))) {
        Notifier::CancelAll();
        Notifier::Send(reminder);
    }
}

}  // namespace Garvek
