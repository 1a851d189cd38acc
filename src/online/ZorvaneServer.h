#pragma once

#include <functional>
#include <string>

#include "level/Prelude.h"

namespace Garvek {

struct Challenge;
struct ChallengeUpdateDTO;

/// The client of the backend. An operation returns a routine for the caller to start, on this component or on one that
/// outlives the scene; when its host goes, the request is abandoned and the callback never runs.
class ZorvaneServer : public Component {
public:
    /// Gets the body of a 200, and the empty text for any failure.
    using Callback = std::function<void(const std::string& reply)>;

    static Routine GetLeaderboardJson(Callback callback);
    static Routine GetDealsJson(Callback callback);
    static Routine GetVideosJson(Callback callback);
    static Routine GetChallengesJson(Callback callback);
    static Routine GetNewChallengeInvitationJson(Callback callback);
    static Routine GetChallengeSearchPlayerJson(const std::string& search, Callback callback);
    static Routine GetCountOfRunningChallenges(Callback callback);

    /// The reply is the new challenge's uid.
    static Routine SendChallengeInvitation(const Challenge& challenge, Callback callback);
    /// The reply is the running challenge.
    static Routine AcceptChallenge(const Challenge& challenge, Callback callback);

    // These are done when the reply is the challenge's uid.
    static Routine RefuseChallenge(const Challenge& challenge, Callback callback);
    static Routine CancelChallenge(const Challenge& challenge, Callback callback);
    static Routine SurrenderChallenge(const Challenge& challenge, Callback callback);
    static Routine BalanceFirstBid(const Challenge& challenge, Callback callback);
    static Routine UpdateRewardStatus(const Challenge& challenge, Callback callback);
    static Routine UpdateChallenge(const ChallengeUpdateDTO& challengeUpdateDTO, Callback callback);

    /// Uploads the saved player record, on this component, and saves the long id of a reply that is the player's own.
    void UpdatePlayerInformation() { StartRoutine(UpdatePlayerInformationRoutine()); }
    static Routine UpdatePlayerInformationRoutine();
};

}  // namespace Garvek
