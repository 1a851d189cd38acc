/*
 * Helpers that act on a widget given only an object that holds it, so the result of FindBelow can
 * be passed straight on: a null object, or one without the widget, leaves the call without effect.
 */
#include "ui/items/NamedWidgets.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/utilities/GameObjectTools.h"

namespace Garvek {
namespace {

template <class Widget>
Widget* WidgetOf(SceneObject* object) {
    return object ? object->GetComponentInChildren<Widget>() : nullptr;
}

}  // namespace

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(SceneObject* object, std::string text) {
    if (Label* label = WidgetOf<Label>(object)) label->SetText(std::move(text));
}

void SetSprite(SceneObject* object, Asset<Sprite> sprite) {
    if (Image* image = WidgetOf<Image>(object); image && sprite) image->sprite = std::move(sprite);
}

void SetClickAction(SceneObject* object, Component& owner, std::function<void()> action) {
    Button* button = WidgetOf<Button>(object);
    if (!button) return;
    // Drops the listeners of other owners too, so a repeated call replaces the action instead of
    // adding a second one.
    button->onClick.Clear();
    button->onClick.Subscribe(&owner, std::move(action));
}

SceneObject* FindBelow(SceneObject* parent, std::string_view name) {
    return parent ? GameObjectTools::FindInChildren(name, parent) : nullptr;
}

}  // namespace Garvek
