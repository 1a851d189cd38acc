#include "app/Game.h"

#include "frontend/FrontendComponents.h"
#include "online/OnlineComponents.h"

namespace Garvek {

void RegisterGame() {
    RegisterFrontendComponents();
    RegisterOnlineComponents();
}

}  // namespace Garvek
