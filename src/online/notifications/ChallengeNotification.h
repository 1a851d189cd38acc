#pragma once

#include "level/Prelude.h"

namespace Garvek {

struct Challenge;
class ZorvaneServer;

/// Tells the player of new invitations, in every scene from the one that first carries it.
class ChallengeNotification : public Component {
public:
    static constexpr float CHECK_INTERVAL_SECONDS = 30;
    static inline Ref<ChallengeNotification> instance;

    void OnCreate() override;

    static void SendNotification(const Challenge& challenge);

private:
    Routine CheckNewInvitation();

    Ref<ZorvaneServer> zorvaneServer;
};

}  // namespace Garvek
