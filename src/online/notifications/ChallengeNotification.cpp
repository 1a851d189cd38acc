#include "online/notifications/ChallengeNotification.h"

#include "engine/platform/Store.h"
#include "online/ZorvaneServer.h"
#include "online/notifications/GameNotifications.h"
#include "online/wire/Json.h"

namespace Garvek {
namespace {

constexpr const char* channel = "zorvane_id";
constexpr int maxNotificationsPerReply = 3;

void TakeInvitations(const std::string& reply) {
    const auto invitations = FromJsonArray<RootChallenge>(reply).challenges;
    for (int count = 0; const Challenge& invitation : invitations) {
        if (invitation.id > Saved().GetInt("lastInvitationId")) Saved().SetInt("lastInvitationId", invitation.id);
        if (++count <= maxNotificationsPerReply) ChallengeNotification::SendNotification(invitation);
    }
}

}  // namespace

void ChallengeNotification::OnCreate() {
    KeepAcrossScenes(object());
    if (instance) return Destroy(&object());
    instance = this;
    zorvaneServer = &object().AddComponent<ZorvaneServer>();
    StartRoutine(CheckNewInvitation());
    GameNotifications::RegisterChannel(channel);
}

Routine ChallengeNotification::CheckNewInvitation() {
    while (true) {
        zorvaneServer->StartRoutine(ZorvaneServer::GetNewChallengeInvitationJson(TakeInvitations));
        co_await WaitForSeconds(CHECK_INTERVAL_SECONDS);
    }
}

void ChallengeNotification::SendNotification(const Challenge& challenge) {
    auto notification =
        GameNotifications::Make(channel, "You have a new challenge invitation from " + challenge.player1Name);
    notification.smallIcon = "small_icon";
    Notifier::Send(notification);
}

}  // namespace Garvek
