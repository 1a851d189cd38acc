#include "ui/items/ScreenParts.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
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

void Discard(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(nullptr);
    Destroy(&object);
}

void DiscardChildren(SceneObject& parent) {
    for (SceneObject* child : parent.ChildrenSnapshot()) Discard(*child);
}

const std::string& TextOf(SceneObject& object) {
    return Required(object.GetComponentInChildren<Label>(), object.name).text();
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
    onClick.Unsubscribe(&owner);
    onClick.Subscribe(&owner, std::move(action));
}

void HideOnClick(SceneObject& popup, std::string_view button, Component& owner) {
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

void BindHelp(Component& owner) {
    SetClick(Part("HelpButton"), owner, [] { ShowHelp("Canvas_Tutorial"); });
}

void ShowNotEnoughDiamonds(std::string_view storeButton, Component& owner) {
    SceneObject& popup = Part("NotEnougDiamonds");
    HideOnClick(popup, "ButtonClose", owner);
    SetClick(Part(popup, storeButton), owner, Menu::ShowStore);
    popup.SetActive(true);
}

bool TakeFirstVisit(std::string_view flag) {
    if (Saved().GetInt(flag) != 0) return false;
    Saved().SetInt(flag, 1);
    return true;
}

void ShowWallet(std::string_view diamondBox) {
    SetNumber(Part("ScoreBox"), Saved().GetInt(SavedKey::score));
    SetNumber(Part(diamondBox), Saved().GetInt(SavedKey::diamond));
}

void ShowHeader() {
    ShowWallet();
    SetNumber(Part("MainStarBox"), GameUtility::GetStarsTotal());
    SetSprite(Part("MainStarBox/Icon"), GameUtility::GetOwnStarSprite());
}

void BookDiamonds(int change) { SetNumber(Part("DiamondBox"), Saved().AddInt(SavedKey::diamond, change)); }

std::string FormatTimeLeft(DateTime end) {
    using namespace std::chrono;
    const auto left = std::max(end - Calendar::Now(), 0ms);
    return fmt::format("{}h {}min", left / 1h % 24, left / 1min % 60);
}

}  // namespace Garvek::ScreenParts
