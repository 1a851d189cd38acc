/*
 * Toggles the knob panel with one button and puts both knobs back to the middle with the other.
 * The panel's own active flag is the only record of whether it is open, and the game speed is set
 * along with it.
 */
#include "ui/cameras/CameraController3DSlider.h"

#include "level/utilities/GameSpeed.h"
#include "ui/cameras/CameraKnob.h"

namespace Garvek {

void CameraController3DSlider::Describe(Fields<CameraController3DSlider>& fields) {
    fields.Add("cameraControlButton", &CameraController3DSlider::cameraControlButton)
        .Required()
        .Add("cameraResetButton", &CameraController3DSlider::cameraResetButton)
        .Required()
        .Add("cameraArrows", &CameraController3DSlider::cameraArrows)
        .Add("buttomCamera", &CameraController3DSlider::buttomCamera)
        .Add("rightCamera", &CameraController3DSlider::rightCamera)
        .Action("OnCameraControlButton", &CameraController3DSlider::OnCameraControlButton);
}

void CameraController3DSlider::OnStart() {
    cameraControlButton->onClick.Subscribe(this, &CameraController3DSlider::OnCameraControlButton);
    cameraResetButton->onClick.Subscribe(this, &CameraController3DSlider::OnCameraResetButton);
}

void CameraController3DSlider::OnCameraControlButton() {
    const bool opening = !cameraArrows->activeSelf();
    cameraArrows->SetActive(opening);
    // Stored only on opening and before the speed drops to 0; on closing it would store that 0. A
    // level running at 2 goes to 0 and then back to 2.
    if (opening) cachedTimeScale = Time::Scale();
    SetGameSpeed(opening ? 0 : cachedTimeScale);
}

void CameraController3DSlider::OnCameraResetButton() {
    for (const SceneObject* carrier : {buttomCamera, rightCamera})
        if (auto* knob = carrier->GetComponentInChildren<CameraKnob>(); knob && knob->rectTransform)
            knob->ResetAnchoredPosition();
}

}  // namespace Garvek
