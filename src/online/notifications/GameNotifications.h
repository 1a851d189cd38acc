#pragma once

#include <string>

#include "engine/platform/Notifier.h"

/// What all of the game's notifications have in common.
namespace Garvek::GameNotifications {

inline void RegisterChannel(const std::string& id) {
    Engine::Notifier::RegisterChannel({id, "ZORVANE: Kestrix Notification Channel", "ZORVANE: Kestrix notifications"});
}

/// A notification that is due now.
inline Engine::Notification Make(const std::string& channel, const std::string& text) {
    return {.title = "ZORVANE: Kestrix",
            .text = text,
            .largeIcon = "large_icon",
            .channel = channel,
            .fireTime = Engine::Calendar::Now()};
}

}  // namespace Garvek::GameNotifications
