/*
 * Runs the level list from which one slot of a challenge is filled. At the start each entry that
 * the player has reached is unlocked, and its difficulties are dimmed or made pressable by the
 * stars won there. Pressing a difficulty writes level and difficulty into the slot that the shared
 * `ChallengeContainer` names, then returns to the challenge screen. Pressing the entry itself
 * chooses nothing and only flashes its stars.
 */
#include "online/challenges/ChallengeLevelSelectController.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "online/challenges/ChallengeContainer.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

// The position in this array is the difficulty number, 0 to 3. It is handed on to `GetBestStars`,
// picks the star sprite and is stored in the slot, so the order must not change. `legend` is the
// position of "LegenContent".
constexpr std::array groupNames{"RecruitContent", "SoldierContent", "LegenContent", "InsaneMode"};
constexpr int legend = 2;
// An even number, so that each star ends with the alpha it began with, even when a second press
// starts another run meanwhile. Eight toggles of 0.2 seconds take 1.6 seconds.
constexpr int flashToggles = 8;
constexpr float flashSeconds = 0.2f;

void Dim(SceneObject& group) {
    ComponentOf<Image>(group).color = Color::black.WithAlpha(0.5f);
    ComponentOf<Label>(Part(group, "Text")).color = {0.5f, 0.5f, 0.5f};
}

}  // namespace

void ChallengeLevelSelectController::Describe(Fields<ChallengeLevelSelectController>& fields) {
    using Self = ChallengeLevelSelectController;
    fields.Add("starBronze", &Self::starBronze)
        .Add("starSilver", &Self::starSilver)
        .Add("starGold", &Self::starGold)
        .Add("starInsane", &Self::starInsane)
        .NeedsInScene<ChallengeContainer>()
        .Vital();
}

void ChallengeLevelSelectController::OnStart() {
    const int highestLevel = Saved().GetInt(SavedKey::highestLevel);
    for (SceneObject* entry : Part("Viewport/Content").children()) {
        const int level = entry->siblingIndex() + 1;
        // `highestLevel` counts from 0 and `level` from 1: a saved 4 unlocks levels 1 to 5, and a
        // saved 0 unlocks level 1.
        if (level - 1 <= highestLevel) Unlock(*entry, level);
    }
    SetClick(Part("ButtonBack"), *this, Menu::ShowChallengeMain);
}

void ChallengeLevelSelectController::Unlock(SceneObject& entry, int level) {
    SetClick(entry, *this, [this, level] { SelectLevel(level); });
    ComponentOf<Button>(entry).interactable = true;
    Part(entry, "LockedOverlay").SetActive(false);
    for (int difficulty = 0; const char* name : groupNames) ShowDifficulty(Part(entry, name), level, difficulty++);
    // Full stars on difficulty 2 reveal the fourth group; otherwise it keeps the active state that
    // it already has.
    if (GameUtility::GetBestStars(level, legend) == GameUtility::maxStars) Part(entry, "InsaneMode").SetActive(true);
}

void ChallengeLevelSelectController::ShowDifficulty(SceneObject& group, int level, int difficulty) {
    const int stars = GameUtility::GetBestStars(level, difficulty);
    // Returning here leaves the group without a click handler, which is what keeps a difficulty
    // without a result from being chosen.
    if (stars == 0) return Dim(group);
    const std::array sprites{starBronze, starSilver, starGold, starInsane};
    for (int star = 0; star < stars; ++star) {
        SetSprite(ChildOf(Part(group, "StarBox"), star), sprites[difficulty]);
    }
    group.AddComponent<Button>();
    SetClick(group, *this, [this, level, difficulty] { SelectLevel(level, difficulty); });
}

void ChallengeLevelSelectController::SelectLevel(int index) { StartRoutine(FlashDifficultyButtons(index)); }

void ChallengeLevelSelectController::SelectLevel(int index, int difficulty) {
    ChallengeContainer& container = *ChallengeContainer::instance;
    // When the index names no slot, the challenge stays as it is and the screen still goes back.
    if (const int slot = container.transferInfo.addLevelIndex; Challenge::IsSlot(slot)) {
        container.challenge.slot(slot).level = index;
        container.challenge.slot(slot).difficulty = difficulty;
    }
    Menu::ShowChallengeMain();
}

Routine ChallengeLevelSelectController::FlashDifficultyButtons(int index) {
    const SceneObject& stars = Part(fmt::format("LevelSelect_{}/Stars", index));
    for (int toggle = 0; toggle < flashToggles; ++toggle) {
        for (SceneObject* child : stars.children()) {
            Color& color = ComponentOf<Image>(*child).color;
            // An alpha strictly between 0 and 1 is left alone; the others swap, 0 to 1 and 1 to 0.
            if (color.a == 0 || color.a == 1) color = Color::white.WithAlpha(1 - color.a);
        }
        co_await WaitForSeconds(flashSeconds);
    }
}

}  // namespace Garvek
