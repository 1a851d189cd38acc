#include "app/Game.h"

#include "frontend/FrontendComponents.h"
#include "level/LevelComponents.h"
#include "online/OnlineComponents.h"

namespace Garvek {

void RegisterGame() {
    RegisterFrontendComponents();
    RegisterLevelComponents();
    RegisterOnlineComponents();
}

}  // namespace Garvek
