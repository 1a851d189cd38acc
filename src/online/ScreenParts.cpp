/*
 * Finds the parts of a scene and sets their text, picture or click, for screens that share the
 * same header, notices and help. Lookups go through Required, so a missing object or component
 * ends in a ContentError that names the scene and the part, not in a null pointer.
 */
#include "online/ScreenParts.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/navigation/GameUtility.h"
#include "level/state/SavedKey.h"
#include "level/utilities/GameObjectTools.h"
#include "ui/help/ChangeText.h"

namespace Garvek::ScreenParts {
namespace {

template <class T>
T& Required(T* part, std::string_view what) {
    if (!part) throw ContentError(fmt::format("The scene {} lacks {}, or a component on it", Scene::Name(), what));
    return *part;
}

}  // namespace

SceneObject& Part(std::string_view path) { return Required(GameObjectTools::Find(path), path); }

SceneObject& Part(SceneObject& parent, std::string_view name) {
    return Required(GameObjectTools::FindInChildren(name, &parent), name);
}

void SetText(SceneObject& object, std::string text) {
    Required(object.GetComponentInChildren<Label>(), object.name).SetText(std::move(text));
}

void SetNumber(SceneObject& object, int number) { SetText(object, std::to_string(number)); }

void SetSprite(SceneObject& object, Asset<Sprite> sprite) {
    Required(object.GetComponent<Image>(), object.name).sprite = std::move(sprite);
}

void SetClick(SceneObject& object, Component& owner, std::function<void()> action) {
    Event<>& onClick = Required(object.GetComponent<Button>(), object.name).onClick;
    // Setting a click again replaces the owner's earlier action; without this, one click would run
    // both.
    onClick.Unsubscribe(&owner);
    onClick.Subscribe(&owner, std::move(action));
}

void HideOnClick(SceneObject& popup, std::string_view button, Component& owner) {
    // The action holds the popup by reference, so the popup has to live as long as its button can
    // be clicked.
    SetClick(Part(popup, button), owner, [&popup] { popup.SetActive(false); });
}

void ShowNotice(std::string_view name, Component& owner) {
    Part(name).SetActive(true);
    HideOnClick(Part(name), "ButtonOK", owner);
}

void ShowHelp(std::string_view canvas) {
    SceneObject& help = Part(canvas);
    help.SetActive(true);
    Required(Part(help, "TextController").GetComponent<ChangeText>(), "TextController").StartTyping(&help);
}

// Asking uses up the visit: the first call stores 1 and returns true, and later ones return false.
// Ask only when ready to act on the answer.
bool TakeFirstVisit(std::string_view flag) {
    if (Saved().GetInt(flag) != 0) return false;
    Saved().SetInt(flag, 1);
    return true;
}

void ShowHeader() {
    SetNumber(Part("ScoreBox"), Saved().GetInt(SavedKey::score));
    SetNumber(Part("MainStarBox"), GameUtility::GetStarsTotal());
    SetNumber(Part("DiamondBox"), Saved().GetInt(SavedKey::diamond));
    SetSprite(Part("MainStarBox/Icon"), GameUtility::GetOwnStarSprite());
}

// A negative change takes diamonds away. The box shows the balance that AddInt returns.
void BookDiamonds(int change) { SetNumber(Part("DiamondBox"), Saved().AddInt(SavedKey::diamond, change)); }

std::string FormatTimeLeft(DateTime end) {
    using namespace std::chrono;
    // A deadline that has passed counts as 0 and gives "0h 0min". Seconds are dropped, so 90
    // minutes and 59 seconds give "1h 30min".
    const auto left = std::max(end - Calendar::Now(), 0ms);
    return fmt::format("{}h {}min", left / 1h % 24, left / 1min % 60);
}

}  // namespace Garvek::ScreenParts
