#include "app/Game.h"

#include "combat/CombatComponents.h"
#include "frontend/FrontendComponents.h"
#include "level/LevelComponents.h"
#include "online/OnlineComponents.h"
#include "ui/UIComponents.h"

namespace Garvek {

void RegisterGame() {
    RegisterCombatComponents();
    RegisterFrontendComponents();
    RegisterLevelComponents();
    RegisterOnlineComponents();
    RegisterUIComponents();
}

}  // namespace Garvek
