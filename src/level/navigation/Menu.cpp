/*
 * Sends each change of scene through one loader that also resets the game speed, and keeps the
 * store's return scene in the saved data.
 */
#include "level/navigation/Menu.h"

#include "level/state/SavedKey.h"
#include "level/utilities/GameSpeed.h"

namespace Garvek {

void Menu::Load(std::string_view scene) {
    Scene::Load(scene);
    SetGameSpeed(1);
}

void Menu::ShowStore() {
    Saved().SetString(SavedKey::backToScene, Scene::Name());
    Load("07_DiamondStore");
}

void Menu::CloseDiamondStore() {
    const std::string scene = Saved().GetString(SavedKey::backToScene);
    // Deleted once read, so a return scene serves one closing.
    Saved().DeleteKey(SavedKey::backToScene);
    if (scene.empty())
        MainMenu();
    else
        Load(scene);
}

}  // namespace Garvek
