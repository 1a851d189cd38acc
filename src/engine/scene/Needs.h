#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

/// Leaves the component out of its scene from now on; `fileToMend` is where an author brings it back, its own file
/// where none is given.
void Withhold(Component& component, std::string fileToMend = {});
/// Where a withheld component is to be mended: the file that the first of the errors that left it out names.
const std::string& FileToMend(const Component& component);

/// Leaves out of their scene those of `components` that content described and whose needs of their fields are unmet,
/// and then those that need one left out, each with an error that gives its file and line, object and scene.
void WithholdUnmet(std::span<Component* const> components);

/// Judges every need of the components of the scene built below `root`, also those of the scene. False, with an error
/// that says which file to mend, when the scene cannot go on.
bool JudgeScene(SceneObject& root, std::string_view name, std::string_view file);

/// The object's place, and the scene being built or running: `"Canvas/Menu" in the scene 01_MainMenu`.
std::string PlaceInScene(const SceneObject& object);

/// The object's place in its scene or template, such as "Canvas/Menu/Play".
std::string PathOf(const SceneObject& object);

}  // namespace Engine
