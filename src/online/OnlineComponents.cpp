#include "online/OnlineComponents.h"

#include "online/RecordHolders.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeContainer.h"

namespace Garvek {

void RegisterOnlineComponents() {
    RegisterComponent<ChallengeContainer>("ChallengeContainer");
    RegisterComponent<Deal>("Deal");
    RegisterComponent<ZorvaneServer>("ZorvaneServer");
}

}  // namespace Garvek
