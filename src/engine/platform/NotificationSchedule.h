#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Notifier.h"

namespace Engine {

/// The notifications that wait for their time, and the channels that they go out on.
class NotificationSchedule {
public:
    void RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }
    /// That of an ordinary channel when the notification's was never registered.
    int ImportanceOf(const Notification& notification) const;

    /// Returns its id.
    int Add(const Notification& notification);
    bool Has(int id) const { return waiting_.contains(id); }
    void Clear() { waiting_.clear(); }

    /// One that repeats is given once, however many turns it has missed, and waits for its next.
    std::vector<Notification> TakeDue(DateTime now);

private:
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Notification> waiting_;
    int lastId_ = 0;
};

}  // namespace Engine
