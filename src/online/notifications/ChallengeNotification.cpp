#include "online/notifications/ChallengeNotification.h"

#include "engine/core/Text.h"
#include "engine/platform/Store.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeUtil.h"
#include "online/notifications/GameNotifications.h"
#include "online/wire/Json.h"

namespace Garvek {
namespace {

constexpr const char* channel = "zorvane_id";
constexpr int maxNotificationsPerReply = 3;

/// Any other record, another player's or none at all, could raise the id past invitations that are still to come.
bool IsInvitationToSelf(const Challenge& challenge) {
    return challenge.status == Challenge::ChallengeStatus::WAITING &&
           ChallengeUtil::SideIfOwn(challenge) == Challenge::Side::P2;
}

void TakeInvitations(const std::string& reply) {
    auto invitations = FromJsonArray<RootChallenge>(reply).challenges;
    std::erase_if(invitations, [](const Challenge& challenge) { return !IsInvitationToSelf(challenge); });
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

// The desktop draws the rest of a name as it draws any text, but controls would break its lines or its markup.
void ChallengeNotification::SendNotification(const Challenge& challenge) {
    auto notification = GameNotifications::Make(
        channel, "You have a new challenge invitation from " + Utf8::WithoutControls(challenge.player1Name));
    notification.smallIcon = "small_icon";
    Notifier::Send(notification);
}

}  // namespace Garvek
