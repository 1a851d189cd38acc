#pragma once

#include <unordered_map>
#include <vector>

#include "level/Prelude.h"
#include "level/pools/Pool.h"

namespace Garvek {

/// Reuses the objects that come and go all the time: creeps, shots and effects.
class ObjectPoolManager : public Component {
public:
    static inline Ref<ObjectPoolManager> instance;

    std::vector<Pool> poolList;
    bool showUninitiatedPoolWarning = false;

    static void Describe(Fields<ObjectPoolManager>& fields);
    void OnCreate() override;

    static void Init();

    /// Hands out a copy of `prefab`. With a positive `activeDuration` it goes back by itself.
    static SceneObject* Spawn(SceneObject* prefab, Vec3 position, Quat rotation = noRotation,
                              float activeDuration = -1);
    /// Takes the object back, or destroys one that no pool knows.
    static void Unspawn(SceneObject* object);
    /// Deactivates the object after `delay` seconds, and takes it back one second after that.
    static void Unspawn(SceneObject* object, float delay);

    /// The parent of every copy that is ready for reuse.
    static SceneObject& GetOPMTransform() { return instance->object(); }

private:
    struct Copy {
        Ref<SceneObject> object;
        int poolId = 0;
        bool handedOut = false;
        int use = 0;  ///< counts the times it was handed out
    };

    int FindOrAddPool(SceneObject& prefab);
    void MatchObjectCount(int poolId, int count);
    Copy& Adopt(SceneObject& object, int poolId);
    Copy* FindCopy(const SceneObject* object);
    Copy& HandOut(int poolId, Vec3 position, Quat rotation);
    void Shelve(Copy& copy);
    int UseOf(const SceneObject* object);
    Routine ReturnLater(Ref<SceneObject> object, float delay);

    std::unordered_map<const SceneObject*, Copy> copies_;
};

}  // namespace Garvek
