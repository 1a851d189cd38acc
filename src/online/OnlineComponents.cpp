#include "online/OnlineComponents.h"

#include "online/RecordHolders.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/Autocomplete.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/ChallengeController.h"
#include "online/challenges/ChallengeHomeController.h"
#include "online/challenges/ChallengeLevelSelectController.h"
#include "online/leaderboard/LeaderboardController.h"
#include "online/notifications/ChallengeNotification.h"
#include "online/notifications/Notifications.h"

namespace Garvek {

void RegisterOnlineComponents() {
    RegisterComponent<Autocomplete>("Autocomplete");
    RegisterComponent<ChallengeContainer>("ChallengeContainer");
    RegisterComponent<ChallengeController>("ChallengeController");
    RegisterComponent<ChallengeHomeController>("ChallengeHomeController");
    RegisterComponent<ChallengeLevelSelectController>("ChallengeLevelSelectController");
    RegisterComponent<ChallengeNotification>("ChallengeNotification");
    RegisterComponent<Deal>("Deal");
    RegisterComponent<LeaderboardController>("LeaderboardController");
    RegisterComponent<Notifications>("Notifications");
    RegisterComponent<ZorvaneServer>("ZorvaneServer");
}

}  // namespace Garvek
