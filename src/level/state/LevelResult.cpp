/*
 * Turns the end of a level into saved progress. The running scene decides the highest level, while
 * the best ratio and the stars go to the level named under `nextScene`, at the saved difficulty.
 * Each star pays its diamonds once, guarded by a saved marker.
 */
#include "level/state/LevelResult.h"

#include <array>

#include <fmt/ranges.h>

#include "level/navigation/GameUtility.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/state/SavedKey.h"
#include "level/utilities/GameObjectTools.h"

namespace Garvek {
namespace {

int DiamondsPerStar(int difficulty) {
    constexpr std::array<int, GameUtility::difficultyCount> diamonds{1, 3, 5, 10};
    return difficulty >= 0 && difficulty < GameUtility::difficultyCount ? diamonds[difficulty] : 0;
}

// Returns what was paid by this call, so 0 for a star whose marker is already set.
int PayStarOnce(int level, int difficulty, int star) {
    const std::string marker = SavedKey::StarReward(level, difficulty, star);
    if (Saved().GetInt(marker) != 0) return 0;
    Saved().SetInt(marker, 1);
    Saved().AddInt(SavedKey::diamond, DiamondsPerStar(difficulty));
    return DiamondsPerStar(difficulty);
}

void AwardStars(int level, int difficulty, int stars) {
    if (stars == 0) return;
    std::vector<int> paid;
    // For three stars at difficulty 1, with star 1 paid earlier, `paid` is 0, 3, 3 and is saved as
    // "0;3;3".
    for (int star = 1; star <= stars; ++star) paid.push_back(PayStarOnce(level, difficulty, star));
    Saved().SetInt(SavedKey::tempStars, stars);
    Saved().SetString(SavedKey::tempDiamondsRewards, fmt::format("{}", fmt::join(paid, ";")));
    GameObjectTools::ShowNumber("DiamondContent", Saved().GetInt(SavedKey::diamond));
}

}  // namespace

void SaveLevelResult(bool won, float ratio) {
    // Cleared first, so a loss or an early return leaves no stars of an earlier level behind.
    Saved().SetInt(SavedKey::tempStars, 0);
    Saved().SetString(SavedKey::tempDiamondsRewards, "");

    const std::optional<int> running = LevelNameMapping::LevelOf(Scene::Name());
    if (!running) return;
    if (won && GameUtility::GetHighestLevel() < *running) Saved().SetInt(SavedKey::highestLevel, *running);

    const std::optional<int> chosen = LevelNameMapping::LevelOf(Saved().GetString(SavedKey::nextScene));
    if (!chosen) return;
    const int difficulty = Saved().GetInt(SavedKey::difficulty);
    const std::string best = SavedKey::BestRatio(*chosen, difficulty);
    // A lost level can raise the best ratio too; the stars and the highest level need a win.
    if (ratio > Saved().GetFloat(best)) Saved().SetFloat(best, ratio);
    if (won) AwardStars(*chosen, difficulty, GameUtility::GetStars(ratio));
}

}  // namespace Garvek
