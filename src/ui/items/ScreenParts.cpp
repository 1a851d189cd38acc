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

/// An object of the running scene, and gone with it, that holds the stand-ins of its missing parts. It stays inactive,
/// so that nothing done to them is ever shown or called.
Ref<SceneObject> standInHolder;

std::function<void(std::string_view)> lookupListener;

bool IsStandIn(const SceneObject& object) { return standInHolder && object.parent() == standInHolder.get(); }

/// A scene that lacks a part goes on without it: the part's stand-in takes what is done to it. Each is reported once,
/// and those below a stand-in not at all. `missing` says what the scene lacks, where that is not the name.
SceneObject& StandIn(std::string name, bool quiet, std::string_view missing = "") {
    if (!standInHolder) {
        standInHolder = &CreateObject("Missing parts");
        standInHolder->SetActive(false);
    }
    for (SceneObject* known : standInHolder->children())
        if (known->name == name) return *known;
    if (!quiet) {
        Log::Error(fmt::format("The scene {} lacks {}, and goes on without it", Scene::Name(),
                               missing.empty() ? std::string_view(name) : missing));
    }
    return CreateObject(std::move(name), standInHolder.get());
}

/// Null where the part lacks it, which is reported once; for a component that would not be inert if lent.
template <class T>
T* Carried(SceneObject& part) {
    T* component = part.GetComponent<T>();
    if (!component) Lender(part);
    return component;
}

void Heard(std::string_view lookup) {
    if (lookupListener) lookupListener(lookup);
}

}  // namespace

SceneObject& Part(std::string_view path) {
    Heard(path);
    SceneObject* part = GameObjectTools::Find(path);
    return part ? *part : StandIn(std::string(path), false);
}

SceneObject& Part(SceneObject& parent, std::string_view name) {
    Heard(name);
    SceneObject* part = GameObjectTools::FindInChildren(name, &parent);
    return part ? *part : StandIn(fmt::format("{}/{}", parent.name, name), IsStandIn(parent));
}

SceneObject& ChildOf(SceneObject& parent, int index) {
    SceneObject* child = parent.GetChild(index);
    return child ? *child : StandIn(fmt::format("child {} of {}", index + 1, parent.name), IsStandIn(parent));
}

SceneObject& Lender(SceneObject& part) {
    if (IsStandIn(part)) return part;
    return StandIn("components of " + part.name, false, "a component on " + part.name);
}

void WatchLookups(std::function<void(std::string_view)> listener) { lookupListener = std::move(listener); }

void Discard(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(nullptr);
    Destroy(&object);
}

void DiscardChildren(SceneObject& parent) {
    for (SceneObject* child : parent.ChildrenSnapshot()) Discard(*child);
}

const std::string& TextOf(SceneObject& object) { return ComponentBelow<Label>(object).text(); }

void SetText(SceneObject& object, std::string text) { ComponentBelow<Label>(object).SetText(std::move(text)); }

void ShowName(SceneObject& object, std::string name) {
    Label& label = ComponentBelow<Label>(object);
    label.clipped = true;
    label.SetText(std::move(name));
}

void SetNumber(SceneObject& object, int number) { SetText(object, std::to_string(number)); }

void SetSprite(SceneObject& object, Asset<Sprite> sprite) { ComponentOf<Image>(object).sprite = std::move(sprite); }

void SetClick(SceneObject& object, Component& owner, std::function<void()> action) {
    Event<>& onClick = ComponentOf<Button>(object).onClick;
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
    SceneObject& controller = Part(help, "TextController");
    if (ChangeText* text = Carried<ChangeText>(controller)) text->StartTyping(&help);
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
