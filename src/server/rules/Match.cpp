/*
 * Holds the rules of a challenge between two players. It begins as WAITING, from where it is
 * accepted into RUNNING or withdrawn as REFUSE or CANCEL, and RUNNING leads only to END: by
 * surrender, by the last result needed or by the deadline. The moves check the caller and the
 * state before they change anything, and several let a repeat pass quietly, as a game may ask
 * again. No method reads the clock, so AdvanceTo has to be called for a deadline to take effect.
 */
#include "server/rules/Match.h"

#include <tuple>
#include <utility>
#include <vector>

#include "server/Secrets.h"
#include "server/http/Exchange.h"

namespace Backend {
namespace {

using Garvek::Challenge;
using Garvek::FormatEpochTime;
using Garvek::WireTime;
using Side = Challenge::Side;
using Status = Challenge::ChallengeStatus;

// Accept stores the deadline in the match, so a new value here applies only to matches accepted
// later.
constexpr std::chrono::hours playingTime{24};

void RequireCaller(bool condition) { Require(condition, HttpStatus::Forbidden, "this is not the caller's to do"); }

void RequireState(bool condition) { Require(condition, HttpStatus::Conflict, "the challenge is in the wrong state"); }

Side SideOf(const Challenge& challenge, std::string_view caller) {
    RequireCaller(caller == challenge.player1Uid || caller == challenge.player2Uid);
    return caller == challenge.player1Uid ? Side::P1 : Side::P2;
}

bool WasAccepted(const Challenge& challenge) {
    return challenge.status == Status::RUNNING || challenge.status == Status::END;
}

void TakeLevels(Challenge& challenge, const Challenge& terms, Side side) {
    Require(terms.HasChosenLevels(side), HttpStatus::BadRequest, "a slot holds no level");
    for (int number = 1; number <= Challenge::slotCount; ++number) {
        if (Challenge::OwnerOf(number) != side) continue;
        challenge.slot(number).level = terms.slot(number).level;
        challenge.slot(number).difficulty = terms.slot(number).difficulty;
    }
}

void Withdraw(Challenge& challenge, Status outcome) {
    // A repeat of the same withdrawal passes, while cancelling after a refusal is a conflict.
    RequireState(challenge.status == Status::WAITING || challenge.status == outcome);
    challenge.status = outcome;
}

/// Results may arrive out of order, and a gap before the slot that spent the life is a result still on its way.
bool HasFinished(const Challenge& challenge, Side side) {
    int life = Challenge::lifeTotal;
    for (int number = 1; number <= Challenge::slotCount && life > 0; ++number) {
        // The loop ends when no life is left, so slots after that need no result. If lifeTotal
        // were 3 and the first two slots cost 1 and 2 lives, the side would be done after slot 2.
        if (!challenge.result(number, side).done()) return false;
        life -= challenge.result(number, side).lostLife;
    }
    return true;
}

Side Leader(const Challenge& challenge) {
    // Pairs compare by score first and then by fewer lost lives, hence the minus: 500 points with
    // 2 lives lost is (500, -2) and loses to (500, -1). A full tie goes to P1.
    const auto merit = [&](Side side) { return std::pair{challenge.ScoreTotal(side), -challenge.LostLifeTotal(side)}; };
    return merit(Side::P1) >= merit(Side::P2) ? Side::P1 : Side::P2;
}

void End(Challenge& challenge, Side winner, WireTime when) {
    challenge.status = Status::END;
    challenge.playerWonUid = winner == Side::P1 ? challenge.player1Uid : challenge.player2Uid;
    challenge.endedAt = FormatEpochTime(when);
}

}  // namespace

// Of the terms, only the uid, the bid and the inviter's levels are used. The game id, player ids
// and names come from the two records.
Match Match::Invite(const Garvek::PlayerDTO& inviter, const Garvek::PlayerDTO& invitee, const Challenge& terms,
                    WireTime now) {
    Require(invitee.playerUid != inviter.playerUid, HttpStatus::BadRequest, "the opponent is the inviter");
    Require(invitee.level >= Challenge::minOpponentLevel, HttpStatus::BadRequest, "the opponent's level is too low");
    Require(terms.player1FirstDiamondBid >= 0, HttpStatus::BadRequest, "the bid is out of range");
    Challenge challenge{.gameId = inviter.gameId,
                        // A game that asks again after a lost reply names the challenge that it asked for.
                        .uid = Challenge::IsUid(terms.uid) ? terms.uid : RandomId(),
                        .player1Uid = inviter.playerUid,
                        .player1Name = inviter.name,
                        .player2Uid = invitee.playerUid,
                        .player2Name = invitee.name,
                        .createdAt = FormatEpochTime(now),
                        .updatedAt = FormatEpochTime(now),
                        .status = Status::WAITING,
                        .diamond = terms.player1FirstDiamondBid,
                        .player1FirstDiamondBid = terms.player1FirstDiamondBid};
    TakeLevels(challenge, terms, Side::P1);
    return {challenge};
}

// Status, times and the invitee's slots are left out, since they may have changed before the
// repeat arrives.
bool Match::IsSameInvitation(const Match& other) const {
    const auto terms = [](const Challenge& challenge) {
        std::vector<std::pair<int, int>> levels;
        for (int number = 1; number <= Challenge::slotCount; ++number)
            if (Challenge::OwnerOf(number) == Side::P1)
                levels.emplace_back(challenge.slot(number).level, challenge.slot(number).difficulty);
        return std::tuple{challenge.uid, challenge.player1Uid, challenge.player2Uid, challenge.player1FirstDiamondBid,
                          levels};
    };
    return terms(challenge) == terms(other.challenge);
}

void Match::Accept(std::string_view caller, const Challenge& terms, WireTime now) {
    RequireCaller(caller == challenge.player2Uid);
    // The first terms stand. The invitee's game books the stake of the reply, so it must get one even if its player
    // has moved the slider since the first was lost.
    if (WasAccepted(challenge)) return;
    RequireState(challenge.status == Status::WAITING);
    // With a bid of 100, stakes from 0 to 100 pass. Both this and TakeLevels can throw, so they
    // come before the stake and the status change.
    Require(terms.diamond >= 0 && terms.diamond <= challenge.player1FirstDiamondBid, HttpStatus::BadRequest,
            "the stake is not between 0 and the bid");
    TakeLevels(challenge, terms, Side::P2);
    challenge.diamond = terms.diamond;
    challenge.status = Status::RUNNING;
    challenge.startedAt = FormatEpochTime(now);
    challenge.endedAt = FormatEpochTime(now + playingTime);
}

void Match::Refuse(std::string_view caller) {
    RequireCaller(caller == challenge.player2Uid);
    Withdraw(challenge, Status::REFUSE);
}

void Match::Cancel(std::string_view caller) {
    RequireCaller(caller == challenge.player1Uid);
    Withdraw(challenge, Status::CANCEL);
}

void Match::Surrender(std::string_view caller, WireTime now) {
    const Side side = SideOf(challenge, caller);
    // Must precede the state check: after the first surrender the status is END, and a repeat
    // would be a conflict.
    if (surrenderedBy == caller) return;
    RequireState(challenge.status == Status::RUNNING);
    surrenderedBy = caller;
    End(challenge, side == Side::P1 ? Side::P2 : Side::P1, now);
}

void Match::Report(std::string_view caller, const Garvek::ChallengeUpdateDTO& update, WireTime now) {
    Require(Challenge::IsSlot(update.level), HttpStatus::BadRequest, "the slot is out of range");
    Challenge::Result& result = challenge.result(update.level, SideOf(challenge, caller));
    RequireState(challenge.status != Status::WAITING);
    // The first result for a slot stands. Repeats, and results that come after the end, are
    // dropped without an error.
    if (challenge.status != Status::RUNNING || result.done()) return;
    result = {Challenge::ChallengeLevelStatus::DONE, update.levelScore, update.levelLostLife};
    if (HasFinished(challenge, Side::P1) && HasFinished(challenge, Side::P2)) End(challenge, Leader(challenge), now);
}

void Match::BalanceFirstBid(std::string_view caller) {
    RequireCaller(caller == challenge.player1Uid);
    RequireState(WasAccepted(challenge));
    // With a bid of 100 and an accepted stake of 60, the bid becomes 60. A repeat changes nothing.
    challenge.player1FirstDiamondBid = challenge.diamond;
}

void Match::MarkRewarded(std::string_view caller) {
    const Side side = SideOf(challenge, caller);
    RequireState(challenge.status == Status::END || challenge.status == Status::REFUSE);
    // After END only the winner may do this, and after REFUSE only the inviter.
    RequireCaller(challenge.status == Status::END ? caller == challenge.playerWonUid : side == Side::P1);
    challenge.challengeRewardStatus = Challenge::ChallengeRewardStatus::REWARED;
}

void Match::AdvanceTo(WireTime now) {
    const auto end = challenge.endedAtDate();
    // The end is recorded as the deadline and not as now, so a late call gives the same match as a
    // punctual one. Missing results do not hold it up.
    if (challenge.status == Status::RUNNING && end && now >= *end) End(challenge, Leader(challenge), *end);
}

Challenge Match::SeenBy(std::string_view player, WireTime now) const {
    Challenge seen = challenge;
    seen.now = FormatEpochTime(now);
    // Only this view says SURRENDER. The stored status stays END, which is what the opponent sees
    // and what MarkRewarded tests.
    if (surrenderedBy == player) seen.status = Status::SURRENDER;
    return seen;
}

}  // namespace Backend
