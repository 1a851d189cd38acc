#include "online/notifications/ChallengeNotification.h"

#include "engine/platform/Store.h"
#include "level/state/SavedKey.h"
#include "online/ZorvaneServer.h"
#include "online/notifications/GameNotifications.h"
#include "online/wire/Json.h"

namespace Garvek {
namespace {

constexpr const char* channel = "zorvane_id";
constexpr int maxNotificationsPerReply = 3;

/// The desktop draws the rest of a name as it draws any text, but controls would break its lines or its markup.
std::string WithoutControls(std::string_view name) {
    std::string kept;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool c1 = byte == 0xc2 && i + 1 < name.size() && (static_cast<unsigned char>(name[i + 1]) & 0xe0) == 0x80;
        if (c1)
            ++i;
        else if (byte >= 0x20 && byte != 0x7f)
            kept += name[i];
    }
    return kept;
}

/// Any other record, another player's or none at all, could raise the id past invitations that are still to come.
bool IsInvitationToSelf(const Challenge& challenge) {
    return !challenge.uid.empty() && challenge.status == Challenge::ChallengeStatus::WAITING &&
           challenge.player2Uid == Saved().GetString(SavedKey::playerUid);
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

void ChallengeNotification::SendNotification(const Challenge& challenge) {
    auto notification = GameNotifications::Make(
        channel, "You have a new challenge invitation from " + WithoutControls(challenge.player1Name));
    notification.smallIcon = "small_icon";
    Notifier::Send(notification);
}

}  // namespace Garvek
