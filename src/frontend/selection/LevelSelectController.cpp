/*
 * Opens the entries of the strip up to the one after the highest level reached, fills in their
 * stars and scrolls to the newest. A press saves the scene and the title of the level, then loads
 * the tower selection. As long as no level has been reached, the press takes the tutorial's path
 * instead. Levels count from 1, but the entries of the strip from 0.
 */
#include "frontend/selection/LevelSelectController.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "frontend/selection/Progress.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/navigation/Menu.h"
#include "level/utilities/GameObjectTools.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

SceneObject& Strip() { return Part("Viewport/Content"); }

void SaveChoice(int level, const std::string& scene) {
    Saved().SetString(SavedKey::nextScene, scene);
    // The title is read from the entry itself, so `level` must have an entry in the strip.
    SceneObject& title = Part(ChildOf(Strip(), level - 1), "TextLevelName");
    Saved().SetString(SavedKey::textLevelName, ComponentOf<Label>(title).text());
}

}  // namespace

void LevelSelectController::Describe(Fields<LevelSelectController>& fields) {
    fields.Add("starBronze", &LevelSelectController::starBronze)
        .Add("starSilver", &LevelSelectController::starSilver)
        .Add("starGold", &LevelSelectController::starGold)
        .Add("starInsane", &LevelSelectController::starInsane)
        .Add("scrollRect", &LevelSelectController::scrollRect)
        .Required()
        .Vital();
}

void LevelSelectController::OnStart() {
    ShowProgressHeader();
    // A damaged value below 0 must not lock the first level too.
    const int highest = std::max(GameUtility::GetHighestLevel(), 0);
    const auto entries = Strip().ChildrenSnapshot();
    // With a highest level of 3, the entries 0 to 3 open, which are the levels 1 to 4. A strip
    // with fewer entries ends the loop early.
    for (int i = 0; i < std::ssize(entries) && i <= highest; ++i) Unlock(*entries[i], i + 1, highest);
    ScrollToNewest(highest);
    SetClick(Part("HelpButton"), *this, [] {
        if (!GameUtility::IsTutorialScene()) ShowHelp("Canvas_Tutorial");
    });
}

void LevelSelectController::LoadLevel(int index) {
    SaveChoice(index, LevelNameMapping::SceneOf(index));
    Menu::ShowTowerSelect();
}

void LevelSelectController::LoadTutorialLevel(int index) {
    const auto& scenes = LevelNameMapping::nameLevel;
    // Searched from the back, so of several scenes with this level the last in the table is taken.
    // Without a match nothing is saved or loaded.
    const auto last = std::find_if(scenes.rbegin(), scenes.rend(), [&](auto& entry) { return entry.level == index; });
    if (last == scenes.rend()) return;
    SaveChoice(index, last->scene);
    Menu::ShowTutorialTowerSelect();
}

void LevelSelectController::Unlock(SceneObject& entry, int level, int highest) {
    SceneObject* banner = GameObjectTools::FindInChildren("NewBanner", &entry);
    // With a highest level of 3, the banners of levels 1 to 3 go and that of level 4 stays.
    if (banner && level <= highest) banner->SetActive(false);
    SetClick(entry, *this, [=, this] { highest > 0 ? LoadLevel(level) : LoadTutorialLevel(level); });
    ComponentOf<Button>(entry).interactable = true;
    Part(entry, "LockedOverlay").SetActive(false);
    ShowStars(entry, level);
}

void LevelSelectController::ShowStars(SceneObject& entry, int level) const {
    const std::pair<const char*, Asset<Sprite>> groups[] = {{"RecruitContent", starBronze},
                                                            {"SoldierContent", starSilver},
                                                            {"LegenContent", starGold},
                                                            {"InsaneMode", starInsane}};
    // The order of the groups is that of the saved grades: the counter runs from 0 for Recruit to
    // 3 for Insane.
    for (int grade = 0; const auto& [group, star] : groups) {
        const SceneObject& box = Part(Part(entry, group), "StarBox");
        // Capped at the pictures in the box, so a larger saved number does not reach past the last
        // one.
        const int earned = std::min(GameUtility::GetBestStars(level, grade++), box.childCount());
        for (int i = 0; i < earned; ++i) SetSprite(*box.GetChild(i), star);
    }
    if (IsInsaneOpen(level)) Part(entry, "InsaneMode").SetActive(true);
}

// Places the newest entry, at index `highest`, in the middle of the view.
void LevelSelectController::ScrollToNewest(int highest) const {
    const auto& layout = ComponentOf<HorizontalLayout>(Strip());
    const float pitch = Rect::Ensure(ChildOf(Strip(), 0)).size().x + layout.spacing;
    // In a view 1000 wide with a pitch of 200 and no padding, index 5 gives 400 - 1000 = -600. If
    // the strip is 2000 wider than the view, the position is 0.3. Index 1 gives +200, which needs
    // no scrolling.
    const float x =
        (scrollRect->viewport->size().x - layout.padding.x - pitch) * 0.5f - pitch * static_cast<float>(highest);
    if (x < 0) scrollRect->SetHorizontalPosition(std::min(1.f, -x / std::abs(Rect::Ensure(Strip()).sizeDelta().x)));
}

}  // namespace Garvek
