/*
 * Builds single objects at a given pose, and makes the descriptions that name a template.
 */
#include "level/reader/Placement.h"

#include "engine/assets/ObjectBuilder.h"

namespace Garvek {

SceneObject& Place(const Node& description, SceneObject& parent, const Pose& pose) {
    // The count before building is the new object's index: with 3 children before, there must be 4
    // after, and the object is child 3.
    const int index = parent.childCount();
    BuildObjects(description.MakeList({description}), parent);
    if (parent.childCount() != index + 1) description.Fail("expected one object");

    SceneObject& object = *parent.GetChild(index);
    const Pose own = object.transform().local();
    object.transform().SetLocal(
        {pose.TransformPoint(own.position), pose.rotation * own.rotation, pose.scale * own.scale});
    return object;
}

Node Using(const std::string& templatePath, const Node& source) {
    return source.MakeMap({{"use", source.MakeText(templatePath)}});
}

}  // namespace Garvek
