#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// What the two level rigs share. The rig's pose is the point looked at and the angle; its first child carries the
/// camera, at a local z of minus the viewing distance.
class PerspectiveRig : public Component {
public:
    bool enableZoom = true, enableRotate = true;
    float scrollSpeed = 5, zoomSpeed = 5, rotateSpeed = 1;
    float minPosX = -10, maxPosX = 10, minPosZ = -10, maxPosZ = 10;
    float minZoomDistance = 8, maxZoomDistance = 30;
    float minRotateAngle = 10, maxRotateAngle = 89;

    float currentZoom = 0, startZoom = 0;  ///< the local z that the camera heads for, and the one it started at
    float prevRotX = 0;
    Ref<SceneObject> camT;
    Vec2 lastMousePos{0}, lastMouseScrollPos{0};
    bool dragRotating = false, dragScrolling = false;

    static void Describe(Fields<PerspectiveRig>& fields);
    void OnStart() override;

    /// Whether the pointer is over the interface. The id is not used.
    static bool IsCursorOnUI(int inputID = -1);

protected:
    struct PointerRules {
        bool tilt, pan, limitPan;
    };

    static void SpinSky();
    /// How much further apart two fingers moved in this frame; 0 unless they count as a pinch.
    static float PinchChange();

    void FollowPointer(PointerRules rules);
    /// Moves over the ground for a drag of that many pixels, and answers whether it was a step at all.
    bool Pan(Vec2 drag);
    void AddZoom(float amount);
    /// Eases the camera towards `currentZoom`.
    virtual void Zoom();
    void EaseCameraTo(float localZ, float rate);
    float PitchAfter(float upwardDrag) const;
    void ClampPosition(Vec2 low, Vec2 high);

private:
    /// Answers whether the pitch grew.
    bool TiltWithPointer();
    void ZoomWithPointer();
    void LimitPosition();
};

}  // namespace Garvek
