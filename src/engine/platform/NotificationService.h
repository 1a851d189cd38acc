#pragma once

#include <memory>
#include <string>

#include "engine/platform/Notifier.h"

namespace Engine {

/// The desktop's notifications. Its service may be slow or absent, so it is spoken to on another thread and never
/// waited for, not even at the end.
class NotificationService {
public:
    /// `iconFile` stands in for the icons that a notification names.
    NotificationService(std::string applicationName, std::string iconFile);
    ~NotificationService();

    void Show(const Notification& notification, int importance);
    void WithdrawAll();

private:
    struct Connection;
    struct Worker;

    std::shared_ptr<Connection> connection_;  ///< used only by the worker's jobs, which may outlive this
    std::unique_ptr<Worker> worker_;
};

}  // namespace Engine
