#pragma once

#include <vector>

#include "engine/widgets/Slider.h"
#include "ui/items/UIButton.h"
#include "ui/screens/UIScreen.h"

namespace Garvek {

class Ability;

/// The ability bar: one button for each support ability of the level, with its uses left and its cooldown.
class UIAbilityButton : public UIScreen {
public:
    static inline Ref<UIAbilityButton> instance;

    std::vector<UIButton> abilityButtons;  ///< the scene places one, which becomes the template
    UIButton buttonClearSelect;

    std::vector<Ref<Slider>> cooldownSlider;
    Ref<SceneObject> buttonTemplate;
    int touchModeButtonIdx = -1;   ///< selected by a first tap
    int pendingTgtSelectIdx = -1;  ///< highlighted while its target is chosen

    static void Describe(Fields<UIAbilityButton>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    static void NewAbility(Ability* ability);
    static void ClearSelect();
    static void ClearTouchModeSelect();

    void OnHoverAbilityButton(SceneObject& butObj);
    void OnExitAbilityButton(SceneObject& butObj);
    void OnAbilityButton(SceneObject& butObj);
    static void OnClearSelectButton() { ClearSelect(); }
    void OnActivateAbility(Ability* ability);

private:
    void FollowAbilityList();
    void AddAbilityButton(int idx);
    void Select(int idx);
};

}  // namespace Garvek
