/*
 * Starts a level from a template and plays it with pointer input. Tower names and the next scene
 * go into the store when the object is constructed, before Enter opens the objects. Build rests on
 * DragTower, which rests on the ground-to-screen mapping of At, so a level must be entered before
 * any of them is used.
 */
#include "ui/PlayedLevel.h"

#include <algorithm>

#include "ui/overlays/OverlayPoint.h"
#include "ui/screens/UIMessage.h"

namespace Garvek {

PlayedLevel::PlayedLevel(Options options) : TestGame(std::move(options)) {
    store().SetString("selectedTower", "Gatling Tower;Plasma Tower;Flame Tower");
    store().SetString("nextScene", "Winter_1");
}

void PlayedLevel::Enter(const std::string& values, const std::string& others) {
    OpenObjects(others + "\n- {use: fixture/PlayedLevel, with: {" + values + "}}");
    RunFrames(2);
}

Vec2 PlayedLevel::At(float x, float z) { return ScreenPoint({x, 0, z}); }

void PlayedLevel::DragTower(int idx, Vec2 to) {
    Drag(PointOn(BuildButton(idx)), to);
    Run(0.2);
}

// The count taken before the drag proves that this drag added a tower, so the last entry of the
// active list is the new one. A refused drop throws rather than returning an older tower.
UnitTower& PlayedLevel::Build(int idx, float x, float z) {
    const int before = TowerCount();
    DragTower(idx, At(x, z));
    if (TowerCount() != before + 1) throw std::runtime_error("the tower was not built");
    UnitTower& tower = *TowerManager::GetActiveTowerList().back();
    RunUntil([&] { return !tower.InConstruction(); });
    return tower;
}

bool PlayedLevel::Says(std::string_view text) {
    return std::ranges::any_of(UIMessage::instance->msgList, [&](const UIMessage::UIMsgItem& item) {
        // The text alone is not enough: an item whose root object is inactive may still carry it,
        // and is not showing.
        return item.rootObj->activeSelf() && item.label->text() == text;
    });
}

bool PlayedLevel::IsLit(const std::string& button, const std::string& part) {
    return Find(button).FindChild(part)->GetComponent<Image>()->enabled();
}

}  // namespace Garvek
