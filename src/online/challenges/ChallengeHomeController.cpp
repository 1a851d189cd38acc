/*
 * Lists the player's challenges as tiles and opens the one that is pressed. OnStart empties the
 * container and binds the scene's own buttons, then FetchChallenges asks for the list; its reply
 * is filtered, settled and turned into tiles. Running and decided challenges carry a
 * ChallengeItem, whose copy of the record OnFrame marks as expired when its time is up. Open hands
 * a record to the challenge screen through the container.
 */
#include "online/challenges/ChallengeHomeController.h"

#include "engine/core/Text.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "level/utilities/CoroutineManager.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/ChallengeItem.h"
#include "online/challenges/ChallengeUtil.h"
#include "online/challenges/PendingResults.h"
#include "online/challenges/Settlement.h"
#include "online/wire/Json.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;
using Status = Challenge::ChallengeStatus;

bool IsSelf(const std::string& publicId) { return publicId == Saved().GetString(SavedKey::playerUid); }

/// By the rule that took the record for one of this player's challenges, which knows the inviter by either id.
bool IsInviter(const Challenge& challenge) { return ChallengeUtil::SideIfOwn(challenge) == Challenge::Side::P1; }

// The end time must be set before the record is copied into the item, because the copy is what
// OnFrame watches and what a press opens. Without an end time the tile shows a dash.
void AttachItem(SceneObject& tile, Challenge& challenge) {
    challenge.SetDeviceEndTime(Calendar::Now());
    auto& item = tile.AddComponent<ChallengeItem>();
    item.endsAt = challenge.deviceEndedAtDate;
    item.challenge = challenge;
    SetText(Part(tile, "Timeend"), item.endsAt ? Calendar::FormatShortUs(*item.endsAt) : "-");
}

}  // namespace

void ChallengeHomeController::Describe(Fields<ChallengeHomeController>& fields) {
    using Self = ChallengeHomeController;
    fields.Add("ChallengeContent", &Self::ChallengeContent)
        .Required()
        .Add("NewChallenge", &Self::NewChallenge)
        .Required()
        .Add("NewSent", &Self::NewSent)
        .Required()
        .Add("NewReceived", &Self::NewReceived)
        .Required()
        .Add("Active", &Self::Active)
        .Required()
        .Add("Refused", &Self::Refused)
        .Required()
        .Add("Won", &Self::Won)
        .Required()
        .Add("Lost", &Self::Lost)
        .Required()
        .NeedsInScene<ChallengeContainer>()
        .NeedsThat("CloseButton, a control in reach that leads back",
                   [](const ChallengeHomeController& screen) { return CanBePressed(screen, "CloseButton"); })
        .Vital();
}

void ChallengeHomeController::OnStart() {
    ShowHeader();
    SetClick(Part("CloseButton"), *this, Menu::MainMenu);
    challengeContainer = ChallengeContainer::instance;
    challengeContainer->challenge = {};
    // Runs before the fetch, so these are the scene's own children, and each opens a blank record.
    // Tiles of the list get their own handlers in CreateTile.
    for (SceneObject* button : ChallengeContent->children()) SetClick(*button, *this, [this] { Open({}); });
    zorvaneServer = &object().AddComponent<ZorvaneServer>();
    FetchChallenges();

    BindHelp(*this);
    if (TakeFirstVisit("challenge-home-tutorial-1")) ShowHelp("Canvas_Tutorial");
}

void ChallengeHomeController::OnFrame() {
    for (SceneObject* tile : ChallengeContent->children()) {
        auto* item = tile->GetComponent<ChallengeItem>();
        // Decided challenges carry an item too, so the name singles out the running ones. The
        // template's name has to contain "Active", or its countdown stands still.
        if (!item || !Contains(tile->name, "Active")) continue;
        SetText(Part(*tile, "TimeRemaining"), item->endsAt ? FormatTimeLeft(*item->endsAt) : "-");
        // Marks the item's copy, so a press opens the challenge as expired while its tile stays in
        // the list.
        if (item->endsAt && *item->endsAt <= Calendar::Now()) item->challenge.status = Status::EXPIRED;
    }
}

void ChallengeHomeController::FetchChallenges() {
    // Read now: a result may be confirmed, and forgotten, before a list that lacks it arrives.
    const auto pending = PendingResults::All();
    zorvaneServer->StartRoutine(ZorvaneServer::GetChallengesJson([this, pending](const std::string& reply) {
        challenges = FromJsonArray<RootChallenge>(reply).challenges;
        // Only this player's challenges are shown and settled: any other record could pay out what nobody owes.
        std::erase_if(challenges, [](const Challenge& challenge) { return !ChallengeUtil::SideIfOwn(challenge); });
        // The flag says whether the reply could be read as a list, which an empty `challenges`
        // alone does not show.
        Settlement::BookListedInvitations(challenges, TryFromJsonArray<RootChallenge>(reply).has_value());
        for (Challenge& challenge : challenges) {
            // Pending results are laid over the record first, so that both the settlement and the
            // choice of tile take them into account.
            PendingResults::Overlay(challenge, pending);
            Settlement::Settle(challenge, *zorvaneServer);
            CreateTile(challenge);
        }
    }));
    // Sent from CoroutineManager and not from this screen's client, whose requests are abandoned
    // when the player leaves.
    for (const auto& entry : pending) CoroutineManager::GetOrCreate().StartRoutine(PendingResults::Send(entry.key));
}

// A null result means no tile, which is how CreateTile skips the remaining statuses. A decided
// challenge counts as lost whenever the winner's id is not this player's.
SceneObject* ChallengeHomeController::TemplateFor(const Challenge& challenge) const {
    switch (challenge.status) {
        case Status::WAITING: return IsInviter(challenge) ? NewSent : NewReceived;
        case Status::REFUSE: return Refused;
        case Status::RUNNING: return Active;
        case Status::END: return IsSelf(challenge.playerWonUid) ? Won : Lost;
        default: return nullptr;
    }
}

void ChallengeHomeController::CreateTile(Challenge& challenge) {
    const SceneObject* original = TemplateFor(challenge);
    if (!original) return;
    SceneObject& tile = Instantiate(*original, ChallengeContent);
    const bool inviter = IsInviter(challenge);
    ShowName(Part(tile, "PlayerName"), inviter ? challenge.player2Name : challenge.player1Name);
    SetText(Part(tile, "PlayerUID"), inviter ? challenge.player2Uid : challenge.player1Uid);
    SetNumber(Part(tile, "DiamondAmount"), challenge.diamond);
    if (challenge.status == Status::RUNNING || challenge.status == Status::END) AttachItem(tile, challenge);
    // The handler keeps its own copy of the record but prefers the item's, since OnFrame may have
    // marked that one as expired after the tile was made.
    SetClick(tile, *this, [this, &tile, challenge] {
        const auto* item = tile.GetComponent<ChallengeItem>();
        Open(item ? item->challenge : challenge);
    });
}

void ChallengeHomeController::Open(const Challenge& challenge) {
    // Must be written before the scene changes, as the challenge screen reads the container in its
    // OnStart.
    challengeContainer->challenge = challenge;
    Menu::ShowChallengeMain();
}

}  // namespace Garvek
