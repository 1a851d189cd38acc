#include "online/challenges/Settlement.h"

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "level/state/SavedKey.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeUtil.h"
#include "online/wire/Json.h"
#include "ui/items/ScreenParts.h"

namespace Garvek::Settlement {
namespace {

using Status = Challenge::ChallengeStatus;

/// Books the diamonds unless the marker says that they have been, and returns what handles the confirmation.
ZorvaneServer::Callback BookOnce(std::string_view markerStem, const Challenge& challenge, int diamonds) {
    const std::string marker = std::string{markerStem} + challenge.uid;
    if (!Saved().HasKey(marker)) {
        Saved().SetInt(marker, 1);
        if (diamonds > 0) ScreenParts::BookDiamonds(diamonds);
        // Once the backend has noted the payment it never offers it again, so it must be on disk first.
        Saved().Flush();
    }
    return [marker, uid = challenge.uid](const std::string& reply) {
        if (!reply.empty() && reply == uid) Saved().DeleteKey(marker);
    };
}

/// Also after the end: a challenge can be over before its inviter has once seen it running.
bool IsOwedPartOfBid(const Challenge& challenge) {
    const bool accepted =
        challenge.status == Status::RUNNING || challenge.status == Status::END || challenge.status == Status::SURRENDER;
    return accepted && ChallengeUtil::IsSelfPlayer1(challenge) && challenge.diamond != challenge.player1FirstDiamondBid;
}

std::optional<int> OpenReward(const Challenge& challenge) {
    if (challenge.challengeRewardStatus != Challenge::ChallengeRewardStatus::OPEN) return std::nullopt;
    if (challenge.status == Status::REFUSE && ChallengeUtil::IsSelfPlayer1(challenge))
        return challenge.player1FirstDiamondBid;
    if (challenge.status == Status::END && challenge.playerWonUid == Saved().GetString(SavedKey::playerUid))
        return 2 * challenge.diamond;
    return std::nullopt;
}

/// Invitations sent, as they were sent: those that the backend may have made although their stake is not booked, and
/// those whose stake is booked and that may still be cancelled.
constexpr auto unbookedKey = "unbooked-invitations";
constexpr auto bookedKey = "booked-invitations";

/// A request sent in this run may still be on its way, so that a list that lacks its invitation proves nothing.
RunState<std::set<std::string>> notedThisRun;

class Invitations {
public:
    explicit Invitations(const char* key) : key_(key), list_(FromJsonArray<RootChallenge>(Saved().GetString(key))) {}
    ~Invitations() {
        if (!changed_) return;
        if (list_.challenges.empty())
            Saved().DeleteKey(key_);
        else
            Saved().SetString(key_, ToJson(list_.challenges));
    }
    Invitations(const Invitations&) = delete;
    Invitations& operator=(const Invitations&) = delete;

    std::vector<Challenge>& all() { return list_.challenges; }
    void Add(const Challenge& invitation) {
        changed_ = true;
        list_.challenges.push_back(invitation);
    }
    /// Removes the one with that uid; nothing when there is none.
    std::optional<Challenge> Take(std::string_view uid) {
        auto& all = list_.challenges;
        const auto found = std::ranges::find(all, uid, &Challenge::uid);
        if (found == all.end()) return std::nullopt;
        Challenge taken = *found;
        all.erase(found);
        changed_ = true;
        return taken;
    }

private:
    const char* key_;
    RootChallenge list_;
    bool changed_ = false;
};

int BidOf(const Challenge& invitation) { return std::max(invitation.player1FirstDiamondBid, 0); }

/// In the form of the backend's own uids.
std::string NewUid() {
    std::string uid = NewGuid();
    std::erase(uid, '-');
    return uid;
}

}  // namespace

void NoteInvitation(Challenge& challenge) {
    {
        Invitations unbooked(unbookedKey);
        const std::string terms = ToJson(challenge);
        const auto sameTerms = [&](const Challenge& noted) { return ToJson(noted) == terms; };
        if (challenge.uid.empty() || std::ranges::none_of(unbooked.all(), sameTerms)) {
            challenge.uid = NewUid();
            unbooked.Add(challenge);
        }
    }
    notedThisRun->insert(challenge.uid);
    // The backend may make it and the game be killed before the reply.
    Saved().Flush();
}

void BookInvitation(const Challenge& challenge) {
    Invitations unbooked(unbookedKey), booked(bookedKey);
    if (const auto made = unbooked.Take(challenge.uid)) {
        booked.Add(*made);
        ScreenParts::BookDiamonds(-BidOf(*made));
    }
}

void PayBackCancelled(const Challenge& challenge) {
    Invitations unbooked(unbookedKey), booked(bookedKey);
    if (unbooked.Take(challenge.uid)) return;
    const auto paid = booked.Take(challenge.uid);
    const int bid = BidOf(paid ? *paid : challenge);
    if (bid > 0) ScreenParts::BookDiamonds(bid);
}

void BookListedInvitations(const std::vector<Challenge>& listed, bool complete) {
    Invitations unbooked(unbookedKey), booked(bookedKey);
    if (unbooked.all().empty() && booked.all().empty()) return;
    const auto find = [&](const Challenge& noted) -> const Challenge* {
        const auto found = std::ranges::find(listed, noted.uid, &Challenge::uid);
        return found != listed.end() && ChallengeUtil::SideIfOwn(*found) == Challenge::Side::P1 ? &*found : nullptr;
    };
    const auto lacks = [&](const Challenge& noted) { return complete && !notedThisRun->contains(noted.uid); };

    for (const Challenge& noted : std::vector{unbooked.all()}) {
        const Challenge* made = find(noted);
        if (!made && !lacks(noted)) continue;
        unbooked.Take(noted.uid);
        // A cancel takes back a stake that was never booked; any other answer waits for settlement.
        if (!made || made->status == Status::CANCEL) continue;
        ScreenParts::BookDiamonds(-BidOf(noted));
        if (made->status == Status::WAITING) booked.Add(noted);
    }
    for (const Challenge& noted : std::vector{booked.all()}) {
        const Challenge* made = find(noted);
        if (made && made->status == Status::WAITING) continue;
        if (!made && !complete) continue;
        booked.Take(noted.uid);
        if (made && made->status == Status::CANCEL) ScreenParts::BookDiamonds(BidOf(noted));
    }
}

void Settle(const Challenge& challenge, Component& host) {
    if (IsOwedPartOfBid(challenge)) {
        const int difference = challenge.player1FirstDiamondBid - challenge.diamond;
        host.StartRoutine(
            ZorvaneServer::BalanceFirstBid(challenge, BookOnce("balance-first-bid-", challenge, difference)));
    }
    if (const auto reward = OpenReward(challenge)) {
        host.StartRoutine(
            ZorvaneServer::UpdateRewardStatus(challenge, BookOnce("challenge-reward-update-", challenge, *reward)));
    }
}

}  // namespace Garvek::Settlement
