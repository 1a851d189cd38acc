/*
 * Looks up scene objects by name and changes what it finds. `ShowNumber` and `SetActive` go
 * through `FindInScene`, which turns a template into null, while `Find` itself may return one.
 */
#include "level/utilities/GameObjectTools.h"

#include "engine/widgets/Label.h"

namespace Garvek {

SceneObject* GameObjectTools::Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    SceneObject* first = Scene::FindByName(name.substr(0, slash), Include::Inactive);
    // For "A/B/C" the object named A is asked for the child "B/C"; without a slash the first
    // object is the answer.
    return first && slash != std::string_view::npos ? first->FindChild(name.substr(slash + 1)) : first;
}

SceneObject* GameObjectTools::FindInChildren(std::string_view childName, const SceneObject* parent) {
    for (SceneObject* child : parent->children()) {
        if (SceneObject* found = FindInChildren(childName, child)) return found;
        if (child->name == childName) return child;
    }
    return nullptr;
}

void GameObjectTools::ShowNumber(std::string_view name, int number) {
    if (Label* label = FindComponent<Label>(name)) label->SetText(std::to_string(number));
}

void GameObjectTools::SetActive(std::string_view name, bool active) {
    if (SceneObject* object = FindInScene(name)) object->SetActive(active);
}

SceneObject* GameObjectTools::FindInScene(std::string_view name) {
    SceneObject* object = Find(name);
    return object && !object->IsTemplate() ? object : nullptr;
}

}  // namespace Garvek
