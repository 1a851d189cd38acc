#pragma once

#include "engine/widgets/Button.h"
#include "level/Prelude.h"
#include "level/utilities/GameSpeed.h"

namespace Garvek {

/// Opens and closes the panel of the two camera knobs. The level is paused while it is open.
class CameraController3DSlider : public Component, public ClockHolder {
public:
    Ref<Button> cameraControlButton, cameraResetButton;
    Ref<SceneObject> cameraArrows;               ///< the panel
    Ref<SceneObject> buttomCamera, rightCamera;  ///< carry the yaw knob and the pitch knob
    float cachedTimeScale = 1;

    static void Describe(Fields<CameraController3DSlider>& fields);
    void OnStart() override;

    void OnCameraControlButton();
    bool HoldsClock() const override { return cameraArrows && cameraArrows->activeSelf(); }
    /// Saves nothing, so the next level starts at the angles of the last drag.
    void OnCameraResetButton();
};

}  // namespace Garvek
