#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/platform/Calendar.h"
#include "engine/render/Sprite.h"
#include "level/Prelude.h"

/// How the screens reach the named parts of their scenes. A missing part, or one without the component that is used,
/// is logged as an error with the scene's file, and the scene goes on without it: a missing part is an inactive
/// stand-in that nothing shows or finds. What a component reads through its fields is declared where they are
/// described instead, and judged as the scene loads.
namespace Garvek::ScreenParts {

/// By name or path, anywhere in the scene.
SceneObject& Part(std::string_view path);
/// By name, anywhere below `parent`.
SceneObject& Part(SceneObject& parent, std::string_view name);
/// The child at that place.
SceneObject& ChildOf(SceneObject& parent, int index);

/// Where a part lacks a component of that type, the object that lends a bare one in its place: set aside where no
/// search finds it, and reported once, with the part's place, or quietly for a missing part, which was reported
/// already.
SceneObject& Lender(SceneObject& part, const std::type_info& type);

/// The part's component of that type, or one lent in its place, also for one left out of the scene. A bare component
/// on an object set aside is inert: it takes values and subscriptions, and is never shown or called back. Each type
/// that the screens take this way is one whose bare use does nothing more: the engine's widgets and animator, the
/// shop's scroll view and deal (of no items, which opens no offer), the challenge screen's controller, whose fields
/// are only read, and the help text, which shows nothing without its parts.
template <class T>
T& ComponentOf(SceneObject& part) {
    T* own = part.GetComponent<T>();
    return own && !own->withheld() ? *own : Lender(part, typeid(T)).GetOrAddComponent<T>();
}

/// The same for the first on or below the part.
template <class T>
T& ComponentBelow(SceneObject& part) {
    T* found = part.GetComponentInChildren<T>();
    return found && !found->withheld() ? *found : Lender(part, typeid(T)).GetOrAddComponent<T>();
}

/// Whether a player can press the control as its scene opens: it is shown, has a button that takes part and an image
/// that takes the pointer, stands below a canvas, and no popup shown after it over the whole of its parent covers it.
bool CanBePressed(const SceneObject* control);
/// Whether the object stands on or below a canvas that takes part, without which nothing of it is drawn or pressed.
bool InACanvas(const SceneObject& object);
/// The same for the control of that name in the scene that `screen` is built in, such as its way back.
bool CanBePressed(const Component& screen, std::string_view name);

/// Hears each name or path that is looked up, found or not. It serves the sweep test of the shipped scenes, which then
/// takes out each part that was looked up in turn, and checks that the scene says so and goes on. An empty function
/// stops it.
void WatchLookups(std::function<void(std::string_view)> listener);

/// Takes the object out of its parent at once, where `Destroy` would leave it there until the end of the frame.
void Discard(SceneObject& object);
void DiscardChildren(SceneObject& parent);

/// Of the first label on or below the object.
const std::string& TextOf(SceneObject& object);
/// Sets the first label on or below the object.
void SetText(SceneObject& object, std::string text);
/// The same with a player's name, which may be anything, such as a letter under a tower of marks: it is cut off at the
/// label's rectangle, so that it covers nothing else, and on one line.
void ShowName(SceneObject& object, std::string name);
/// A player's name as it is shown, on one line.
std::string OnOneLine(std::string name);
void SetNumber(SceneObject& object, int number);
void SetSprite(SceneObject& object, Asset<Sprite> sprite);
/// Makes `action` the only thing that a click on the object's button does for the code, as long as `owner` lives.
void SetClick(SceneObject& object, Component& owner, std::function<void()> action);
/// A click on the button of that name below `popup` hides the popup.
void HideOnClick(SceneObject& popup, std::string_view button, Component& owner);

/// Shows the popup of that name until its "ButtonOK" is clicked.
void ShowNotice(std::string_view name, Component& owner);
/// Shows a help canvas from its first sentence.
void ShowHelp(std::string_view canvas);
/// Lets "HelpButton" show "Canvas_Tutorial".
void BindHelp(Component& owner);
/// Shows "NotEnougDiamonds", whose button of that name leads to the diamond screen.
void ShowNotEnoughDiamonds(std::string_view storeButton, Component& owner);
/// True, once, on the first visit that the saved flag stands for.
bool TakeFirstVisit(std::string_view flag);

/// The header's experience and diamonds.
void ShowWallet(std::string_view diamondBox = "DiamondBox");
/// The header's experience, stars and diamonds.
void ShowHeader();
/// Changes the saved balance, and shows it in the header.
void BookDiamonds(int change);

/// Hours and minutes until `end`, without whole days.
std::string FormatTimeLeft(DateTime end);

}  // namespace Garvek::ScreenParts
