/*
 * Looks up support items by name and fills a panel's named parts from them; `ShowInformation` goes
 * through `Find`, so it ignores case too.
 */
#include "frontend/SupportItems.h"

#include "combat/databases/Ability_DB.h"
#include "engine/core/Text.h"
#include "ui/items/ScreenParts.h"

namespace Garvek::SupportItems {

using namespace ScreenParts;

const Ability* Find(std::string_view name) {
    for (const Ability& ability : Ability_DB::GetList())
        if (EqualsIgnoringCase(ability.name, name)) return &ability;
    return nullptr;
}

void ShowInformation(SceneObject& panel, std::string_view name) {
    const Ability* ability = Find(name);
    // An unknown name leaves the panel as it was, neither refilled nor hidden.
    if (!ability) return;
    SetText(Part(panel, "TowerName"), ability->name);
    SetSprite(Part(panel, "TowerImage"), ability->icon);
    SetText(Part(panel, "Description"), ability->desp);
    panel.SetActive(true);
}

}  // namespace Garvek::SupportItems
