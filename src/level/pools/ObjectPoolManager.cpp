/*
 * Keeps inactive copies of each template and hands them out again instead of creating new ones. A
 * pool is found by its template, and a copy by its address in `copies_`, which also tells its pool
 * and whether it is in use. Spawn goes through FindOrAddPool and HandOut, and Unspawn through
 * FindCopy and Shelve. A use count that rises with each handing out lets a delayed return notice
 * that the object has changed hands.
 */
#include "level/pools/ObjectPoolManager.h"

namespace Garvek {
namespace {

constexpr int firstFill = 2;
/// Gives shots and towers time to notice that their target is gone before it comes back as another creep.
constexpr float restSeconds = 1;

}  // namespace

void ObjectPoolManager::Describe(Fields<ObjectPoolManager>& fields) {
    fields.Add("poolList", &ObjectPoolManager::poolList)
        .Add("showUninitiatedPoolWarning", &ObjectPoolManager::showUninitiatedPoolWarning);
}

void ObjectPoolManager::OnCreate() {
    if (!instance) instance = this;
    if (instance != this) Log::Info("Error, there are multiple instance of ObjectPoolManager in the scene");
}

void ObjectPoolManager::Init() {
    if (!instance) instance = Scene::FindComponent<ObjectPoolManager>();
    // Relies on the new component's OnCreate to set `instance`, which the callers use right after.
    if (!instance) CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();
}

SceneObject* ObjectPoolManager::Spawn(SceneObject* prefab, Vec3 position, Quat rotation, float activeDuration) {
    if (!prefab) {
        Log::Warning("NullReferenceException: obj unspecified");
        return nullptr;
    }
    Init();
    SceneObject* copy = instance->HandOut(instance->FindOrAddPool(*prefab), position, rotation).object;
    // Must follow HandOut, which raises the use count that ReturnLater compares against.
    if (activeDuration > 0) Unspawn(copy, activeDuration);
    return copy;
}

void ObjectPoolManager::Unspawn(SceneObject* object) {
    Copy* copy = instance ? instance->FindCopy(object) : nullptr;
    if (!copy)
        Destroy(object);
    else if (copy->handedOut)
        instance->Shelve(*copy);
}

void ObjectPoolManager::Unspawn(SceneObject* object, float delay) {
    Init();
    instance->StartRoutine(instance->ReturnLater(object, delay));
}

// An object that was returned and handed out again meanwhile belongs to its new user.
Routine ObjectPoolManager::ReturnLater(Ref<SceneObject> object, float delay) {
    // If the count is 3 here and the copy is returned and handed out again, it becomes 4 and the
    // routine stops. An object without a pool counts as 0 throughout and is destroyed at the end.
    const int use = UseOf(object);
    if (delay > 0) co_await WaitForSeconds(delay);
    if (!object || UseOf(object) != use) co_return;
    object->SetActive(false);
    co_await WaitForSeconds(restSeconds);
    if (object && UseOf(object) == use) Unspawn(object);
}

int ObjectPoolManager::FindOrAddPool(SceneObject& prefab) {
    const auto known = std::ranges::find_if(poolList, [&](const Pool& pool) { return pool.prefab == &prefab; });
    const int poolId = static_cast<int>(known - poolList.begin());
    if (known != poolList.end()) return poolId;

    if (showUninitiatedPoolWarning)
        Log::Warning("ObjectPoolManager: trying to spawn uninitiated object (" + prefab.name + "), creating new pool");
    poolList.push_back({.prefab = &prefab});
    MatchObjectCount(poolId, firstFill);
    return poolId;
}

// Pools go by id here and below, because a new copy's callbacks may add one and so move the others.
void ObjectPoolManager::MatchObjectCount(int poolId, int count) {
    // With a cap of 1 a new pool starts empty, and HandOut creates its copies one by one.
    if (count > poolList[poolId].cap) return;
    while (poolList[poolId].objectCount < count) Shelve(Adopt(Instantiate(*poolList[poolId].prefab), poolId));
}

ObjectPoolManager::Copy& ObjectPoolManager::HandOut(int poolId, Vec3 position, Quat rotation) {
    Pool& pool = poolList[poolId];
    Copy* copy = nullptr;
    // The pop also runs after the round that finds a copy, so that copy leaves the list together
    // with the dead ones before it.
    for (; !copy && !pool.inactiveList.empty(); pool.inactiveList.pop_front())
        copy = FindCopy(pool.inactiveList.front());

    if (copy) {
        copy->object->SetParent(nullptr, Keep::LocalPose);
        copy->object->transform().SetLocal({position, rotation, pool.prefab->transform().localScale()});
    } else {
        copy = &Adopt(Instantiate(*pool.prefab, position, rotation), poolId);
    }
    // Set before the activation, so that a copy that returns itself from a callback is not ignored
    // by Unspawn.
    copy->handedOut = true;
    ++copy->use;
    copy->object->SetActive(true);
    return *copy;
}

void ObjectPoolManager::Shelve(Copy& copy) {
    // Cleared first, so that an Unspawn from a callback of the deactivation does not shelve the
    // copy twice.
    copy.handedOut = false;
    copy.object->SetActive(false);
    copy.object->SetParent(&object(), Keep::LocalPose);
    poolList[copy.poolId].inactiveList.push_back(copy.object);
}

ObjectPoolManager::Copy& ObjectPoolManager::Adopt(SceneObject& object, int poolId) {
    ++poolList[poolId].objectCount;
    // Replaces what a dead object may have left under this address. The reference stays valid when
    // more copies are added, as an unordered_map does not move its elements.
    return copies_[&object] = {.object = &object, .poolId = poolId};
}

// A copy dies with a parent that it was given, and another object may then take its address.
ObjectPoolManager::Copy* ObjectPoolManager::FindCopy(const SceneObject* object) {
    const auto found = copies_.find(object);
    return found != copies_.end() && found->second.object ? &found->second : nullptr;
}

int ObjectPoolManager::UseOf(const SceneObject* object) {
    const Copy* copy = FindCopy(object);
    return copy ? copy->use : 0;
}

}  // namespace Garvek
