/*
 * Maps a pooled visual's fields and spawns it: without autoDestroy the pool gets -1 for the
 * duration, and without a template the result is null.
 */
#include "combat/effects/VisualObject.h"

#include "level/pools/ObjectPoolManager.h"

namespace Garvek {

void VisualObject::Describe(Fields<VisualObject>& fields) {
    fields.Add("obj", &VisualObject::obj)
        .Add("autoDestroy", &VisualObject::autoDestroy)
        .Add("duration", &VisualObject::duration);
}

SceneObject* VisualObject::Spawn(Vec3 position, Quat rotation) const {
    return obj ? ObjectPoolManager::Spawn(obj, position, rotation, autoDestroy ? duration : -1) : nullptr;
}

}  // namespace Garvek
