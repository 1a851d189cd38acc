/*
 * Builds a template by giving the object builder a list of one map whose single key is `use`, then
 * refuses a result other than one object.
 */
#include "engine/assets/Templates.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject& LoadTemplate(std::string_view path) {
    return World::Current().Template(path, [path](SceneObject& root) {
        const Node nowhere;
        BuildObjects(nowhere.MakeList({nowhere.MakeMap({{"use", nowhere.MakeText(std::string(path))}})}), root);
        if (root.childCount() != 1) throw ContentError("the template " + std::string(path) + " must give one object");
    });
}

}  // namespace Engine
