#pragma once

#include <string>
#include <string_view>

#include "online/wire/Challenge.h"
#include "online/wire/ChallengeUpdateDTO.h"
#include "online/wire/PlayerDTO.h"

namespace Backend {

/// A challenge as the backend keeps it, and the moves that change it. Callers are named by their public ids. A move
/// that is not allowed throws a `Rejection`; one that has been made already does nothing.
struct Match {
    Garvek::Challenge challenge;
    std::string surrenderedBy;

    /// Takes the inviter's three levels and the bid from `terms`, and the uid when it has the form of the backend's.
    static Match Invite(const Garvek::PlayerDTO& inviter, const Garvek::PlayerDTO& invitee,
                        const Garvek::Challenge& terms, Garvek::WireTime now);

    /// Whether both are the same inviter's invitation of the same player on the same terms, under the same uid.
    bool IsSameInvitation(const Match& other) const;

    /// Takes the invitee's three levels and the stake from `terms`, and nothing else.
    void Accept(std::string_view caller, const Garvek::Challenge& terms, Garvek::WireTime now);
    void Refuse(std::string_view caller);
    void Cancel(std::string_view caller);
    void Surrender(std::string_view caller, Garvek::WireTime now);
    void Report(std::string_view caller, const Garvek::ChallengeUpdateDTO& update, Garvek::WireTime now);
    void BalanceFirstBid(std::string_view caller);
    void MarkRewarded(std::string_view caller);

    /// Decides a running challenge whose time has run out.
    void AdvanceTo(Garvek::WireTime now);
    /// The record that one of the two players is sent.
    Garvek::Challenge SeenBy(std::string_view player, Garvek::WireTime now) const;

    bool operator==(const Match&) const = default;
};

}  // namespace Backend
