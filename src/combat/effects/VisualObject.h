#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// A pooled visual to show at some moment, such as a muzzle flash.
struct VisualObject {
    Ref<SceneObject> obj;
    bool autoDestroy = true;  ///< it returns to its pool after `duration` seconds
    float duration = 1.5f;

    static void Describe(Fields<VisualObject>& fields);

    /// Null when there is nothing to show.
    SceneObject* Spawn(Vec3 position, Quat rotation = noRotation) const;
    VisualObject Clone() const { return *this; }
};

}  // namespace Garvek
