#pragma once

#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Rect.h"
#include "level/Prelude.h"

namespace Garvek {

/// A knob that rides a curved track, its parent, and sets one angle of the `CameraController3D` rig.
class CameraKnob : public Component, public DragHandler {
public:
    Ref<Rect> rectTransform, parentRectTransform;
    Ref<SceneObject> cameraControlPivot;

    void OnCreate() override;
    void OnStart() override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Only x counts: the track gives y.
    void SetAnchoredPosition(Vec2 position);
    void ResetAnchoredPosition() { SetAnchoredPosition({0, 0}); }

protected:
    struct Kind {
        const char *positionKey, *angleKey;
        int dragAxis;   ///< of the pointer's movement
        int angleAxis;  ///< of the rig's Euler angles
        float endMargin, restRoll;
        float (*trackY)(float x);
        float (*angle)(float share);  ///< for -1 at one end of the track to 1 at the other
    };

    explicit CameraKnob(const Kind& kind) : kind_(kind) {}

private:
    Kind kind_;
};

/// Sets the yaw.
class CameraControllerHorizontal3D : public CameraKnob {
public:
    CameraControllerHorizontal3D();
};

/// Sets the pitch. Its track stands upright, so it is dragged up and down.
class CameraControllerVertical3D : public CameraKnob {
public:
    CameraControllerVertical3D();
};

}  // namespace Garvek
