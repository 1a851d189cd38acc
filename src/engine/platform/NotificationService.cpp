/*
 * Turns each call into a job for a GLib thread pool with a single thread, so the caller does not
 * wait for the desktop. After construction only those jobs touch the `Connection`, which therefore
 * needs no lock. Each job shares ownership of it, so it lasts until the final job is done.
 */
#include "engine/platform/NotificationService.h"

#include <functional>
#include <vector>

#include <libnotify/notify.h>

#include "engine/core/Owned.h"

namespace Engine {
namespace {

using GlibText = Owned<char, g_free>;

// GLib and libnotify expect valid UTF-8, so invalid bytes are replaced first. The -1 means that
// the text ends at its terminator.
GlibText AsUtf8(const std::string& text) { return GlibText(g_utf8_make_valid(text.c_str(), -1)); }

}  // namespace

struct NotificationService::Connection {
    void Show(const Notification& notification, int importance) {
        // Set up by the first job that shows something. If that fails, this notification is
        // dropped and the next one tries again.
        if (!notify_is_initted() && !notify_init(applicationName.c_str())) return;
        // The service reads markup, and the text may hold another player's name.
        const GlibText text(g_markup_escape_text(AsUtf8(notification.text).get(), -1));
        Shown bubble(notify_notification_new(AsUtf8(notification.title).get(), text.get(), iconFile.c_str()));
        // An ordinary channel has importance 3, so 2 is low urgency while 3 and above are normal.
        const bool minor = importance < NotificationChannel{}.importance;
        notify_notification_set_urgency(bubble.get(), minor ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
        // Only what was really shown is kept, as `WithdrawAll` needs the object to close it.
        if (notify_notification_show(bubble.get(), nullptr)) shown.push_back(std::move(bubble));
    }

    void WithdrawAll() {
        for (const Shown& bubble : shown) notify_notification_close(bubble.get(), nullptr);
        shown.clear();
    }

    using Shown = Owned<NotifyNotification, g_object_unref>;

    std::string applicationName, iconFile;
    std::vector<Shown> shown;
};

/// Runs jobs one at a time, in order.
struct NotificationService::Worker {
    using Job = std::function<void()>;

    // Neither flag is set: jobs already queued still run, and this returns without waiting for
    // them.
    ~Worker() { g_thread_pool_free(pool, false, false); }

    // The pool carries only a raw pointer, so ownership is released here and taken back in `Run`,
    // which deletes the job even if it throws.
    void Post(Job job) { g_thread_pool_push(pool, std::make_unique<Job>(std::move(job)).release(), nullptr); }
    static void Run(void* job, void*) { (*std::unique_ptr<Job>(static_cast<Job*>(job)))(); }

    // One thread and no sort function keep the jobs in the order of posting, so a withdrawal
    // follows the notifications shown before it.
    GThreadPool* pool = g_thread_pool_new(&Run, nullptr, 1, false, nullptr);
};

NotificationService::NotificationService(std::string applicationName, std::string iconFile)
    : connection_(std::make_shared<Connection>(Connection{std::move(applicationName), std::move(iconFile)})),
      worker_(std::make_unique<Worker>()) {}

NotificationService::~NotificationService() = default;

void NotificationService::Show(const Notification& notification, int importance) {
    // Captures copies and the shared connection, not `this`: the job may run after the caller's
    // notification and this service are gone.
    worker_->Post([connection = connection_, notification, importance] { connection->Show(notification, importance); });
}

void NotificationService::WithdrawAll() {
    worker_->Post([connection = connection_] { connection->WithdrawAll(); });
}

}  // namespace Engine
