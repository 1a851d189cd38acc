#pragma once

#include "level/Prelude.h"
#include "ui/items/UIButton.h"

namespace Garvek {

/// The settings screen: volume, display name and the player's public id.
class SettingsController : public Component {
public:
    Ref<SceneObject> ChangeNamePopUp;
    UIButton buttonShowPopUp, buttonCancel, buttonConfirm;

    static void Describe(Fields<SettingsController>& fields);
    void OnCreate() override;

    void OnButtonShowPopUp();
    void OnButtonCancel();
    void OnButtonConfirm();
    void OnVolumeChanged(float value);
    void CopyToClipboard();
};

}  // namespace Garvek
