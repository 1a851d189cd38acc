/*
 * Finds the widgets that a pointer could really press and clicks through them, scene start after
 * scene start. ClickAround asks InReach for the targets anew before each click, since a click may
 * open, close or replace anything. PlaceOf gives each target a textual key, and the click counts
 * under those keys outlast the objects themselves, so a restarted scene goes on with what has not
 * been clicked yet.
 */
#include "ui/Visit.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widgets.h"

namespace Garvek {

std::string PlaceOf(const SceneObject& object) {
    // Only the object itself gets its sibling index, its ancestors just their names: a Button at
    // index 2 below Canvas/Row becomes "Canvas/Row/Button#2".
    std::string place = fmt::format("{}#{}", object.name, object.siblingIndex());
    for (const SceneObject* above = object.parent(); above; above = above->parent()) place = above->name + "/" + place;
    return place;
}

std::vector<std::pair<std::string, Vec2>> InReach(const SceneObject* area) {
    const auto takesPointer = [](const SceneObject& object) {
        return object.GetComponent<PointerHandler>() != nullptr;
    };
    // Climbs until it meets the area or runs out of parents. With a null area it ends at null, and
    // the first half of the result accepts the object.
    const auto within = [area](const SceneObject* object) {
        while (object && object != area) object = object->parent();
        return !area || object;
    };
    const Vec2 screen(Screen::Width(), Screen::Height());
    std::vector<std::pair<std::string, Vec2>> targets;
    for (const SceneObject* widget : Scene::FindObjects(takesPointer)) {
        const Rect* rect = widget->GetComponent<Rect>();
        if (!rect || !within(widget)) continue;
        // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the rectangle.
        const Vec2 middle = Vec2(rect->WorldCorner(0) + rect->WorldCorner(2)) / 2.f;
        if (middle != glm::clamp(middle, Vec2(0), screen)) continue;
        SceneObject* hit = Widgets::HitTest(middle);
        while (hit && !takesPointer(*hit)) hit = hit->parent();
        // The hit may be a child such as a label, so the climb goes to the nearest ancestor that
        // takes the pointer. If that is another widget, this one is covered at its middle and is
        // left out.
        if (hit == widget) targets.emplace_back(PlaceOf(*widget), middle);
    }
    return targets;
}

void AsAPlayerSomeWayIn(TestApp& game) {
    game.store().SetInt("highestLevel", 8);
    game.store().SetString("User", "123456789");  // a name of digits only is asked for again
    game.store().SetString("selectedTower", "Gatling Tower;Plasma Tower;Flame Tower");
    game.store().SetString("nextScene", "Winter_2");
    game.store().SetString("backToScene", "01_MainMenu");
    game.store().SetInt("nuke", 2);
}

void ClickAround(TestApp& game, const std::string& scene, const Phase& prepare, int mostClicks) {
    constexpr int mostAgain = 8;
    std::map<std::string, int> clicks;
    Ref<SceneObject> area;
    bool bounded = false;
    for (int click = 0, again = 0; click < mostClicks; ++click) {
        if (click == 0 || Scene::Name() != scene || (bounded && !area)) {
            if (click == 0 || Scene::Name() != scene) game.Open(scene);
            area = prepare();
            // Remembers that there was an area, so that an empty reference later means that the
            // area is gone and the scene began anew, not that clicks may go anywhere.
            bounded = area != nullptr;
            game.Run(0.5);
        }
        const auto targets = InReach(area.get());
        auto next = std::ranges::find_if(targets, [&](const auto& target) { return clicks[target.first] == 0; });
        if (next == targets.end()) {
            // With all targets clicked, the walk goes on only while one or two remain in reach, as
            // with a popup. The repeats are counted over the whole call: eight are allowed, and
            // the ninth ends it.
            if (targets.empty() || targets.size() > 2 || ++again > mostAgain) return;
            // Taking the least clicked target makes two remaining widgets take turns.
            next = std::ranges::min_element(targets, {}, [&](const auto& target) { return clicks[target.first]; });
        }
        ++clicks[next->first];
        game.Click(next->second);
        if (std::ranges::any_of(Scene::FindComponents<TextInput>(), &TextInput::focused)) game.Type("an");
        game.Run(0.1);
    }
}

}  // namespace Garvek
