#pragma once

#include <vector>

#include "level/Prelude.h"
#include "online/wire/Challenge.h"

namespace Garvek {

class ChallengeContainer;
class ZorvaneServer;

/// The list of the player's challenges. Opening it also settles their diamonds and resends unconfirmed results.
class ChallengeHomeController : public Component {
public:
    Ref<SceneObject> ChallengeContent, NewChallenge;
    Ref<SceneObject> NewSent, NewReceived, Active, Refused, Won, Lost;

    static void Describe(Fields<ChallengeHomeController>& fields);
    void OnStart() override;
    void OnFrame() override;

private:
    void FetchChallenges();
    /// Null for a status that has no tile.
    SceneObject* TemplateFor(const Challenge& challenge) const;
    void CreateTile(Challenge& challenge);
    void Open(const Challenge& challenge);

    Ref<ZorvaneServer> zorvaneServer;
    Ref<ChallengeContainer> challengeContainer;
    std::vector<Challenge> challenges;
};

}  // namespace Garvek
