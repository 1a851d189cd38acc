#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

// For widgets that are found by name. Each does nothing for an object that the scene lacks.

void SetShown(SceneObject* object, bool shown);
/// Sets the first label on or below the object.
void SetLabel(SceneObject* object, std::string text);
/// No sprite leaves the image as the scene placed it.
void SetSprite(SceneObject* object, Asset<Sprite> sprite);
/// Makes `action` the only listener of the first button on or below the object, for as long as `owner` lives.
void SetClickAction(SceneObject* object, Component& owner, std::function<void()> action);

/// The descendant of that name; null without one, or without a parent.
SceneObject* FindBelow(SceneObject* parent, std::string_view name);

}  // namespace Garvek
