#pragma once

#include "ui/cameras/PerspectiveRig.h"

namespace Garvek {

/// The campaign's rig: it pans and zooms by pointer, and takes its angles from the two knobs.
class CameraController3D : public PerspectiveRig {
public:
    bool enableScroll = true;
    bool disabledManually = true;  ///< a drag does not tilt

    CameraController3D();

    static void Describe(Fields<CameraController3D>& fields);
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Garvek
