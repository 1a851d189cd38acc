#include "ui/items/ScreenParts.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/scene/Needs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "level/utilities/GameObjectTools.h"
#include "ui/help/ChangeText.h"

namespace Garvek::ScreenParts {
namespace {

/// What stands in for a part that the scene lacks, or lends the components that a part lacks: by the object below
/// which the part was looked for (none for the whole scene) and the name or child looked up, or by the part and the
/// component's type. The stand-ins are set aside where no search finds them, and go with the scene.
struct StandIn {
    Ref<SceneObject> from;
    std::string lookup;
    Ref<SceneObject> object;
};

std::vector<StandIn> standIns;

std::function<void(std::string_view)> lookupListener;

bool IsStandIn(const SceneObject& object) { return object.holder() == &Scene::Aside(); }

/// The place of an object in its scene; a stand-in's is what it stands for.
std::string PlaceOf(const SceneObject& object) { return IsStandIn(object) ? object.name : Engine::PathOf(object); }

/// The scene, at the lines that describe the object where a part was looked for, which is where the author adds it.
std::string Where(const SceneObject* from) {
    const std::string described = from ? from->source.Place() : "";
    if (described.empty()) return fmt::format("{}: the scene {}", Scene::File(), Scene::Name());
    if (from->source.file() == Scene::File()) return fmt::format("{}: the scene {}", described, Scene::Name());
    return fmt::format("{}: the scene {} ({})", described, Scene::Name(), Scene::File());
}

/// A scene that lacks a part goes on without it: the part's stand-in takes what is done to it. Each is reported once,
/// with the file of the scene and the lines of the object, and those below a stand-in not at all. `missing` says what
/// the scene lacks.
SceneObject& StandInFor(SceneObject* from, std::string lookup, const std::string& missing) {
    std::erase_if(standIns, [](const StandIn& known) { return !known.object; });  // of a scene gone
    for (const StandIn& known : standIns)
        if (known.from.get() == from && known.lookup == lookup) return *known.object;
    if (!from || !IsStandIn(*from))
        Log::Error(fmt::format("{} lacks {}, and goes on without it", Where(from), missing));
    SceneObject& standIn = CreateObject(missing, &Scene::Aside());
    standIns.push_back({from, std::move(lookup), &standIn});
    return standIn;
}

void Heard(std::string_view lookup) {
    if (lookupListener) lookupListener(lookup);
}

template <class T>
bool TakesPart(const SceneObject& object) {
    const T* component = object.GetComponent<T>();
    return component && !component->withheld();
}

bool TakesPointer(const SceneObject& object) {
    const Image* image = object.GetComponent<Image>();
    return image && !image->withheld() && image->blocksPointer;
}

/// A popup's shade: shown, over the whole of its parent, and taking the pointer.
bool CoversItsParent(const SceneObject& object) {
    const Rect* rect = object.GetComponent<Rect>();
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return object.activeSelf() && rect && rect->anchor().min == Vec2(0) && rect->anchor().max == Vec2(1) &&
           TakesPointer(object) && !(group && !group->blocksPointer);
}

bool CoveredAfter(const SceneObject& object) {
    const SceneObject* parent = object.holder();
    if (!parent) return false;
    for (int i = object.siblingIndex() + 1; i < parent->childCount(); ++i)
        if (CoversItsParent(*parent->GetChild(i))) return true;
    return false;
}

const SceneObject* Named(const SceneObject& below, std::string_view name) {
    for (const SceneObject* child : below.children()) {
        if (child->name == name) return child;
        if (const SceneObject* found = Named(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool CanBePressed(const SceneObject* control) {
    if (!control || !TakesPart<Button>(*control) || !TakesPointer(*control)) return false;
    // Up to its canvas, through objects that are shown and not covered.
    for (const SceneObject* at = control; at; at = at->parent()) {
        if (!at->activeSelf() || CoveredAfter(*at)) return false;
        if (TakesPart<Canvas>(*at)) return true;
    }
    return false;
}

bool InACanvas(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (TakesPart<Canvas>(*at)) return true;
    return false;
}

bool CanBePressed(const Component& screen, std::string_view name) {
    const SceneObject* top = &screen.object();
    while (top->parent()) top = top->parent();
    return CanBePressed(Named(*top->holder(), name));
}

SceneObject& Part(std::string_view path) {
    Heard(path);
    SceneObject* part = GameObjectTools::Find(path);
    return part ? *part : StandInFor(nullptr, std::string(path), std::string(path));
}

SceneObject& Part(SceneObject& parent, std::string_view name) {
    Heard(name);
    SceneObject* part = GameObjectTools::FindInChildren(name, &parent);
    return part ? *part : StandInFor(&parent, std::string(name), fmt::format("{}/{}", PlaceOf(parent), name));
}

SceneObject& ChildOf(SceneObject& parent, int index) {
    SceneObject* child = parent.GetChild(index);
    return child ? *child
                 : StandInFor(&parent, fmt::format("#{}", index),
                              fmt::format("child {} of {}", index + 1, PlaceOf(parent)));
}

SceneObject& Lender(SceneObject& part, const std::type_info& type) {
    if (IsStandIn(part)) return part;
    const std::string name = ReadableTypeName(type);
    return StandInFor(&part, name, fmt::format("{} on {}", WithArticle(name), PlaceOf(part)));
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

std::string OnOneLine(std::string name) {
    // A line feed is a control like the others, which draw as nothing: it must not push the name off its line.
    std::erase(name, '\n');
    return name;
}

void ShowName(SceneObject& object, std::string name) {
    Label& label = ComponentBelow<Label>(object);
    label.clipped = true;
    label.SetText(OnOneLine(std::move(name)));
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
    ComponentOf<ChangeText>(Part(help, "TextController")).StartTyping(&help);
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
