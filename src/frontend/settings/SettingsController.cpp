/*
 * Runs the settings screen against the saved values: on creation it makes sure the player has an
 * identity, shows it, and wires up the buttons, the name field and the volume slider. Changing the
 * name goes through a popup, and confirming it saves the name, redraws the labels and uploads the
 * profile. Volume changes need no confirmation and are saved and applied as they arrive.
 */
#include "frontend/settings/SettingsController.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Store.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "frontend/PlayerProfile.h"
#include "level/state/Garvek.h"
#include "level/state/SavedKey.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

void ShowIdentity() {
    ShowName(Part("User"), Saved().GetString(SavedKey::user));
    SetText(Part("PlayerUID"), Saved().GetString(SavedKey::playerUid));
}

}  // namespace

void SettingsController::Describe(Fields<SettingsController>& fields) {
    fields.Add("ChangeNamePopUp", &SettingsController::ChangeNamePopUp)
        .Required()
        .Add("buttonShowPopUp", &SettingsController::buttonShowPopUp)
        .Add("buttonCancel", &SettingsController::buttonCancel)
        .Add("buttonConfirm", &SettingsController::buttonConfirm);
}

void SettingsController::OnCreate() {
    // Must come before ShowIdentity, which reads the name and id straight from the saved values.
    PlayerProfile::EnsureIdentity();
    ShowIdentity();
    buttonShowPopUp.InitOnRelease([this] { OnButtonShowPopUp(); });
    buttonCancel.InitOnRelease([this] { OnButtonCancel(); });
    buttonConfirm.InitOnRelease([this] { OnButtonConfirm(); });
    // Submitting the text field takes the same path as pressing the confirm button.
    PlayerProfile::NameInput().onSubmit.Subscribe(this, &SettingsController::OnButtonConfirm);

    Slider& slider = ComponentOf<Slider>(Part("Slider_Volume"));
    slider.onValueChanged.Subscribe(this, &SettingsController::OnVolumeChanged);
    slider.SetValue(PlayerProfile::Volume());
    SetClick(Part("ButtonCopyClipboard"), *this, [this] { CopyToClipboard(); });
}

void SettingsController::OnButtonShowPopUp() {
    ChangeNamePopUp->SetActive(true);
    PlayerProfile::NameInput().Propose(Saved().GetString(SavedKey::user));
}

void SettingsController::OnButtonCancel() { ChangeNamePopUp->SetActive(false); }

void SettingsController::OnButtonConfirm() {
    ChangeNamePopUp->SetActive(false);
    // Held as a copy, so clearing the field on the next line does not lose the name.
    const std::string name = PlayerProfile::NameInput().text();
    PlayerProfile::NameInput().SetText("");
    // With an empty name the popup has already closed, and nothing is saved, marked or uploaded.
    if (name.empty()) return;
    PlayerProfile::SaveName(name);
    ShowIdentity();
    // Set before the upload starts, so the change is already marked while the upload runs.
    Saved().SetInt(SavedKey::isDirty, 1);
    PlayerProfile::Upload(object());
}

void SettingsController::OnVolumeChanged(float value) {
    Saved().SetFloat(SavedKey::volume, value);
    Audio::SetGlobalVolume(value);
}

void SettingsController::CopyToClipboard() {
    Desktop::CopyToClipboard(Saved().GetString(SavedKey::playerUid));
    PopupMessage("Unique ID copied to clipboad");
}

}  // namespace Garvek
