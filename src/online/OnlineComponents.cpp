/*
 * Makes the online components known to the engine: four scenes are tied to the controllers that
 * run them, then each component is registered under a name.
 */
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

// The four controllers stand in both lists, under the same name each time. The names are plain
// strings, so renaming a class does not change them.
void RegisterOnlineComponents() {
    // What each screen cannot be left without.
    Scene::RunBy<ChallengeHomeController>({"00_Challenge_Home"}, "ChallengeHomeController");
    Scene::RunBy<ChallengeController>({"01_Challenge_Main"}, "ChallengeController");
    Scene::RunBy<ChallengeLevelSelectController>({"01_Challenge_LevelSelect"}, "ChallengeLevelSelectController");
    Scene::RunBy<LeaderboardController>({"06_Leaderboards"}, "LeaderboardController");
    RegisterComponent<Autocomplete>("Autocomplete");
    RegisterComponent<ChallengeContainer>("ChallengeContainer");
    RegisterComponent<ChallengeController>("ChallengeController");
    RegisterComponent<ChallengeHomeController>("ChallengeHomeController");
    RegisterComponent<ChallengeLevelSelectController>("ChallengeLevelSelectController");
    RegisterComponent<ChallengeNotification>("ChallengeNotification");
    // The one holder from RecordHolders.h that is registered here, and the one there whose
    // Describe lets content fill it.
    RegisterComponent<Deal>("Deal");
    RegisterComponent<LeaderboardController>("LeaderboardController");
    RegisterComponent<Notifications>("Notifications");
    RegisterComponent<ZorvaneServer>("ZorvaneServer");
}

}  // namespace Garvek
