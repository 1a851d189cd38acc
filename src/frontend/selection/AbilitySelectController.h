#pragma once

#include "level/Prelude.h"

namespace Garvek {

class Ability;

/// Lets the player take support items from the stock into the next level. Only using one there lowers the stock.
class AbilitySelectController : public Component {
public:
    Ref<SceneObject> Nuke, Fireball, Thunder, Poison, IceBall, SkyHawk, PowerUp;  ///< the item boxes
    Ref<SceneObject> abilityContainer;                                            ///< the row of slots
    Ref<SceneObject> activeBoxSelectedAbility, activeBoxEmpty;
    Ref<SceneObject> abilityInformation;

    static void Describe(Fields<AbilitySelectController>& fields);
    void OnCreate() override;

    /// Takes one.
    void UseAbility(SceneObject& box);
    /// Gives one back.
    void OnSelectedAbilityButton(SceneObject& slot, SceneObject& box);
    void ShowInfo(SceneObject& box);
    void OnButtonNext();

private:
    void BindBox(SceneObject& box);
    /// Null when the item has no slot and none is empty.
    SceneObject* SlotFor(const Ability& ability, SceneObject& box);
};

}  // namespace Garvek
