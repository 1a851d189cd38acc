#pragma once

#include "engine/render/Camera.h"
#include "ui/cameras/PerspectiveRig.h"

namespace Garvek {

/// A level rig that pans, zooms and tilts by pointer or by touch. It also keeps the main camera for the level code.
class CameraControl : public PerspectiveRig {
public:
    static inline Ref<CameraControl> instance;
    static inline Ref<Camera> mainCam;

    bool useTouchInput = false;
    bool scrollCursorDrag = true;  ///< whether one finger pans in touch mode
    bool scroll = true;            ///< whether a drag pans in pointer mode
    bool enablePositionLimit = true;
    bool avoidClipping = false;
    bool hasObstacle = false;

    static void Describe(Fields<CameraControl>& fields);
    void OnCreate() override;
    void OnFrame() override;

    /// Null, with a warning, in a scene without a main camera.
    static Camera* InitMainCamera();
    static Camera* GetMainCam() { return InitMainCamera(); }

private:
    void FollowTouches();
    void PanWithFinger();
    void TurnWithFinger(Vec2 delta);
    void Zoom() override;
};

}  // namespace Garvek
