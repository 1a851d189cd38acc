#pragma once

#include <chrono>
#include <string>

#include "engine/platform/Calendar.h"

namespace Engine {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct Notification {
    std::string title, text, smallIcon, largeIcon, channel;
    DateTime fireTime{};                     ///< one that has passed means now
    std::chrono::seconds repeatInterval{0};  ///< 0 for once
};

/// Local notifications. A scheduled one fires if the game is running when it is due.
namespace Notifier {

void RegisterChannel(const NotificationChannel& channel);
/// Returns its id.
int Send(const Notification& notification);
bool IsScheduled(int id);
void CancelAll();

}  // namespace Notifier
}  // namespace Engine
