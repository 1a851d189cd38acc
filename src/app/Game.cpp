/*
 * Registers the components of each area of the game, and words the error that ends it when the
 * main menu is the refused scene. Any other refused scene gives an empty string, and play goes on.
 */
#include "app/Game.h"

#include <fmt/format.h>

#include "combat/CombatComponents.h"
#include "engine/scene/Scene.h"
#include "frontend/FrontendComponents.h"
#include "level/LevelComponents.h"
#include "level/navigation/Menu.h"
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

std::string WhyTheGameCannotGoOn() {
    if (Engine::Scene::Refused() != Menu::mainMenu) return {};
    return fmt::format("The main menu, {}, cannot be opened: mend the file that the error before this names.",
                       Menu::mainMenu);
}

}  // namespace Garvek
