/*
 * Keeps one manager alive across scenes: the first becomes the shared instance, and a later one
 * destroys its own object.
 */
#include "level/utilities/CoroutineManager.h"

namespace Garvek {

void CoroutineManager::OnCreate() {
    if (instance_) return Destroy(&object());
    instance_ = this;
    KeepAcrossScenes(object());
}

CoroutineManager& CoroutineManager::GetOrCreate() {
    if (instance_) return *instance_;
    SceneObject* host = Scene::FindByName("CoroutineManager");
    return (host ? *host : CreateObject("CoroutineManager")).GetOrAddComponent<CoroutineManager>();
}

}  // namespace Garvek
