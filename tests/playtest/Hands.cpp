/*
 * Plays a level as a finger or mouse would: it finds screen points, clicks or drags there, runs
 * frames, and then mostly reads the game's state to learn whether the action worked. Work on a
 * tower selects it, waits for the fade, presses, and closes the panel again through Deselect, so
 * that the next action starts with nothing selected. Points are looked up anew for each press,
 * since panels can cover them in the meantime.
 */
#include "playtest/Hands.h"

#include "combat/abilities/AbilityManager.h"
#include "combat/perks/PerkManager.h"
#include "combat/units/UnitTower.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "level/state/Garvek.h"
#include "playtest/Site.h"
#include "ui/bars/UIAbilityButton.h"
#include "ui/bars/UIBuildButton.h"
#include "ui/hud/UIHUDButton.h"
#include "ui/input/UIControl.h"
#include "ui/screens/UIPerkScreen.h"
#include "ui/towers/UITowerSelect.h"

namespace Garvek {
namespace {

/// Longer than the interface's guards against a press that is also taken as the drop.
constexpr double dragSeconds = 0.3;

/// The screen point of a place in the world, unless that is out of view or under the interface.
std::optional<Vec2> InView(Vec3 position) {
    if (!Camera::Main()) return {};
    const Vec2 point = Camera::Main()->WorldToScreenPoint(position);
    const bool onScreen = point == glm::clamp(point, Vec2(0), Vec2(Screen::Width(), Screen::Height()));
    return onScreen && !Widgets::HitTest(point) ? std::optional(point) : std::nullopt;
}

/// Tries the middle of a cell and then its edges, of which a hill or a bar may leave one open.
std::optional<Vec2> PointAtNode(const BuildPlatform* platform, int node, Vec3 position) {
    // The offsets move the probe 0.35 units from the middle. A visible point is not enough: the
    // game's own lookup must name this platform and node, or the tap would select something else.
    for (const Vec3 offset : {origin, forwardAxis, -forwardAxis, rightAxis, -rightAxis, upAxis})
        if (const auto point = InView(position + offset * 0.35f))
            if (const SelectInfo info = TowerManager::GetSelectInfo(*point);
                info.platform == platform && info.nodeID == node)
                return point;
    return {};
}

/// A bar whose content lacks a part has fewer buttons than towers, or none.
const UIButton* ButtonAt(const std::vector<UIButton>& buttons, std::ptrdiff_t idx) {
    return idx >= 0 && idx < std::ssize(buttons) ? &buttons[idx] : nullptr;
}

const UIButton* ButtonFor(const UnitTower& kind, const TowerManager::TowerList& offered) {
    // The place in the list serves as the index of the button, so the list passed in has to be the
    // one that the bar is showing.
    const auto found =
        std::ranges::find(offered, kind.prefabID, [](const UnitTower* tower) { return tower->prefabID; });
    return found == offered.end() ? nullptr : ButtonAt(UIBuildButton::instance->buildButtons, found - offered.begin());
}

UIHUDButton* HudButtons() { return Scene::FindComponent<UIHUDButton>(); }

}  // namespace

Hands::Hands(TestApp& app) : app_(app) { app_.UseTouch(UIControl::InTouchMode()); }

std::optional<Vec2> Hands::PointAt(const Site& site) {
    if (site.platform) return PointAtNode(site.platform, site.node, site.position);
    const auto point = InView(site.position);
    if (!point) return {};  // also when there is no camera
    // The ray must meet the terrain within 0.02 of the site; a hill in front would otherwise take
    // the tap.
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(*point), infinity, MaskOf(GetLayerTerrain()));
    return hit && Distance(hit->point, site.position) < 0.02f ? point : std::nullopt;
}

UnitTower* Hands::Build(const UnitTower& kind, const Site& site) {
    const auto point = PointAt(site);
    if (!point || !UIBuildButton::instance) return nullptr;
    // Read before any press: a tower whose id is at least this was made since, so an older one of
    // the same kind is not mistaken for it.
    const int nextID = TowerManager::instance->towerCounter;
    const UIBuildButton& bar = *UIBuildButton::instance;
    if (UIControl::UsePointNBuildMode()) {
        app_.Click(*point);
        AwaitFade();
        if (const UIButton* button = bar.sInfo ? ButtonFor(kind, bar.sInfo->buildableList) : nullptr) Confirm(*button);
    } else if (const UIButton* button = ButtonFor(kind, bar.buildableList)) {
        // The release point makes up for the interface's offset: for a site at (100, 200) and an
        // offset of (0, 50) the pointer lets go at (100, 150).
        DragTo(*button, *point - UIControl::instance->dragNDropOffset);
    }
    Deselect();
    const TowerManager::TowerList& standing = TowerManager::GetActiveTowerList();
    const auto built = std::ranges::find_if(standing, [&](const UnitTower* tower) {
        return tower->instanceID >= nextID && tower->prefabID == kind.prefabID;
    });
    return built == standing.end() ? nullptr : built->get();
}

bool Hands::Upgrade(UnitTower& tower, int option) {
    const UITowerSelect* panel = UITowerSelect::instance;
    const UIButton* button = panel ? ButtonAt(panel->upgradeButtons, option) : nullptr;
    // Select has to come first, as the button belongs to the panel that it opens. Success is read
    // from the panel having closed after the press.
    const bool upgraded = button && Select(tower) && Confirm(*button) && !panel->showing;
    Deselect();
    return upgraded;
}

bool Hands::Turn(UnitTower& tower, float yaw) {
    // The slider counts from the tower's own heading, and adding 360 before the remainder wraps a
    // negative turn: yaw 10 on a tower at 350 gives 20, not -340.
    const float direction = std::fmod(yaw - tower.transform().eulerAngles().y + 360, 360.f);
    const Slider* slider = UITowerSelect::instance ? UITowerSelect::instance->sliderTargetDir.get() : nullptr;
    const SceneObject* handle = slider && slider->handle ? &slider->handle->object() : nullptr;
    const Rect* track = handle && handle->parent() ? handle->parent()->GetComponent<Rect>() : nullptr;
    const bool offered = track && Select(tower) && PointOn(&slider->object());
    if (offered) {
        const float share = direction / slider->maxValue;
        // Corners 0 and 1 bound the edge where the track begins, and 3 minus 0 spans its length,
        // so a share of 0.25 lands a quarter along. The clamp keeps the click inside the track:
        // with a maximum of 360, a turn of 0 is clicked at 1.8.
        const Vec2 left = Lerp(track->WorldCorner(0), track->WorldCorner(1), 0.5f);
        app_.Click(left + Vec2(track->WorldCorner(3) - track->WorldCorner(0)) * Clamp(share, 0.005f, 0.995f));
    }
    Deselect();
    return offered;
}

bool Hands::BuyPerk(int perkIdx) {
    const UIPerkScreen* screen = UIPerkScreen::instance;
    if (!screen || !HudButtons()) return false;
    const auto item = std::ranges::find(screen->itemList, perkIdx, &UIPerkScreen::UIPerkItem::linkedPerkIdx);
    if (item == screen->itemList.end() || !Tap(HudButtons()->buttonPerk)) return false;
    AwaitFade();
    // A failed tap on the item skips the purchase, but the close button is tapped either way. The
    // answer comes from the perk itself, so one bought earlier also answers true.
    if (Tap(*item)) Tap(screen->buttonPurchase);
    Tap(screen->buttonClose);
    AwaitFade();
    return PerkManager::GetPerkFromList(perkIdx)->IsPurchased();
}

bool Hands::UseItem(int abilityIdx, Vec3 target) {
    const Ability* item = AbilityManager::GetAbility(abilityIdx);
    const UIButton* bar =
        UIAbilityButton::instance ? ButtonAt(UIAbilityButton::instance->abilityButtons, abilityIdx) : nullptr;
    if (!item || !bar) return false;
    const Ability& ability = *item;
    const UIButton& button = *bar;
    const int usesBefore = ability.useCount;
    if (!ability.requireTargetSelection) {
        Confirm(button);
    } else if (const auto point = InView(target); point && UIControl::UseDragNDropTgtMode()) {
        DragTo(button, *point);
    } else if (point && Tap(button)) {
        // The button's tap needs frames to take effect before the click can count as choosing a
        // target.
        app_.RunFrames();
        app_.Click(*point);
    }
    // A target selection left open would take the next tap for itself, so it is cancelled here.
    if (UIControl::InTargetSelectionMode()) Tap(UIAbilityButton::instance->buttonClearSelect);
    return ability.useCount > usesBefore;
}

bool Hands::CallWave() { return HudButtons() && Tap(HudButtons()->buttonSpawn); }

std::optional<Vec2> Hands::PointOn(SceneObject* widget) {
    if (!widget || !widget->activeInHierarchy()) return {};
    try {
        return app_.PointOn(*widget);
    } catch (const std::runtime_error&) {
        return {};  // the level's end may cover it at any moment
    }
}

bool Hands::Tap(const UIButton& button) {
    const auto point = PointOn(button.rootObj);
    if (point) app_.Click(*point);
    return point.has_value();
}

bool Hands::Confirm(const UIButton& button) { return Tap(button) && (!UIControl::InTouchMode() || Tap(button)); }

void Hands::DragTo(const UIButton& button, Vec2 point) {
    if (const auto from = PointOn(button.rootObj)) app_.Drag(*from, point, dragSeconds);
    app_.RunUntil([] { return !TowerManager::InDragNDropPhase(); }, 1);
}

bool Hands::Select(UnitTower& tower) {
    // Frames run during the click and the fade, in which the tower may go; the Ref is tested
    // afterwards instead of the bare reference.
    const Ref<UnitTower> wanted = &tower;
    const auto point = PointAtNode(tower.buildPlatform, tower.nodeID, tower.GetPos());
    if (!point) return false;
    app_.Click(*point);
    AwaitFade();
    const UITowerSelect* panel = UITowerSelect::instance;
    return wanted && panel && panel->showing && panel->sTower == wanted;
}

// By a tap on bare ground, since a finger has no second button.
void Hands::Deselect() {
    const auto isOpen = [] {
        const bool panelOpen = UITowerSelect::instance && UITowerSelect::instance->showing;
        return panelOpen || (UIControl::UsePointNBuildMode() && UIBuildButton::IsActive());
    };
    // Tries points from the left in steps of 5% of the width and skips any under a widget or on a
    // platform, where the tap would press or select something.
    for (float share = 0.05f; isOpen() && share < 1; share += 0.05f) {
        const Vec2 point = Vec2(Screen::Width(), Screen::Height()) * Vec2(share, 0.75f);
        if (!Widgets::HitTest(point) && !TowerManager::GetSelectInfo(point).platform) app_.Click(point);
    }
    // The panel can stop showing while its object is still active, so this waits up to a second
    // for the object itself.
    app_.RunUntil([] { return !UITowerSelect::instance || !UITowerSelect::instance->object().activeSelf(); }, 1);
}

void Hands::AwaitFade() { app_.Run(UIScreen::fadeSeconds); }

}  // namespace Garvek
