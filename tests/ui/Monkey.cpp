/*
 * Plays a game at random, with each choice drawn from one seeded generator. Acting picks a gesture
 * and aims it at the map, a button or anywhere on the screen. The search for the main menu instead
 * lists the buttons that a click would really reach, and prefers those that lead back. Both work
 * through the test application's gestures, which run the frames they need.
 */
#include "ui/Monkey.h"

#include <algorithm>
#include <thread>

#include "engine/platform/HttpRequest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Widgets.h"
#include "frontend/behaviours/ButtonClick.h"
#include "level/state/GameControl.h"
#include "ui/overlays/OverlayPoint.h"

namespace Garvek {
namespace {

/// The most direct first.
constexpr std::array waysBack{"ButtonMainMenu", "ButtonSkip", "ButtonYes", "ButtonBack", "ButtonMenu"};

void AwaitReplies() {
    // Requests are advanced here by hand, with a short sleep between rounds, and no frame of the
    // game runs meanwhile.
    for (; HttpRequest::CountUnderWay() > 0; HttpRequest::AdvanceAll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void Monkey::Act() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    switch (dice_.Range(0, 12)) {
        case 0: return game_.Pinch(from, dice_.Range(20.f, 300.f), dice_.Range(20.f, 300.f), 0.1);
        case 1: return game_.TurnWheel(dice_.Range(-5.f, 5.f));
        case 2: return game_.PressKey(Key::Space);
        // The secondary button exists only for the mouse, so touch is switched off, and stays off
        // afterwards.
        case 3: return game_.UseTouch(false), game_.Click(from, PointerButton::Secondary);
        case 4: return game_.Run(dice_.Range(0.f, 2.f));
        case 5:
        case 6:
        case 7: return game_.Drag(from, to, dice_.Range(0.02f, 0.4f));
        // The numbers from 8 up all click, and three share the drag, so these two come up most
        // often.
        default: return game_.Click(from);
    }
}

void Monkey::PressAnyButton() { ClickOneOf(ButtonsInReach()); }

bool Monkey::FindMainMenu() {
    game_.UseTouch(false);
    for (int clicks = 0; clicks < 300; ++clicks) {
        AwaitReplies();
        game_.Run(0.4);
        if (game_.IsShown("NamePopUp")) game_.Type("Ann");
        const std::vector<Target> targets = ButtonsInReach();
        // Covered buttons are not among the targets, so finding this one also means that nothing
        // lies over its middle.
        if (std::ranges::count(targets, "ButtonNewGame", &Target::name) > 0) return true;
        // The order of `waysBack` decides, not that of the targets: with ButtonBack and ButtonYes
        // both in reach, ButtonYes is taken.
        const auto way = std::ranges::find_first_of(waysBack, targets, {}, {}, &Target::name);
        // Now and then another button, since the way back may be barred until something has been answered.
        if (way != waysBack.end() && dice_.Value() < 0.8f)
            game_.Click(std::ranges::find(targets, *way, &Target::name)->point);
        else
            ClickOneOf(targets);
    }
    return false;
}

Vec2 Monkey::AnyPoint() {
    // One roll picks the kind of point. Without a level, a roll of 0.2 falls through to the
    // buttons, and without buttons to any point, up to 20 beyond the screen's edges.
    const float kind = dice_.Value();
    if (kind < 0.3f && GameControl::instance) return ScreenPoint({dice_.Range(-3.f, 3.f), 0, dice_.Range(-1.f, 1.f)});
    const auto buttons = Scene::FindComponents<Button>();
    if (kind < 0.8f && !buttons.empty())
        return buttons[dice_.Range(0, static_cast<int>(buttons.size()))]->transform().position();
    const Vec2 beyond = Vec2(Screen::Width(), Screen::Height()) + 20.f;
    return {dice_.Range(-20.f, beyond.x), dice_.Range(-20.f, beyond.y)};
}

std::vector<Monkey::Target> Monkey::ButtonsInReach() {
    const auto isButton = [](SceneObject& object) {
        return object.GetComponent<Button>() || object.GetComponent<ButtonClick>();
    };
    const Vec2 screen(Screen::Width(), Screen::Height());
    std::vector<Target> targets;
    for (const SceneObject* button : Scene::FindObjects(isButton)) {
        const Rect* rect = button->GetComponent<Rect>();
        if (!rect) continue;
        const Vec2 middle = Vec2(rect->WorldCorner(0) + rect->WorldCorner(2)) / 2.f;
        if (middle != glm::clamp(middle, Vec2(0), screen)) continue;
        // The hit may be a label or picture inside the button, so the climb stops at the nearest
        // button. If that is another one, this button is covered and left out.
        SceneObject* hit = Widgets::HitTest(middle);
        while (hit && !isButton(*hit)) hit = hit->parent();
        if (hit == button) targets.push_back({button->name, middle});
    }
    return targets;
}

void Monkey::ClickOneOf(const std::vector<Target>& targets) {
    // With no targets there is nothing to index, so a random point is clicked instead.
    game_.Click(targets.empty() ? AnyPoint() : targets[dice_.Range(0, static_cast<int>(targets.size()))].point);
}

}  // namespace Garvek
