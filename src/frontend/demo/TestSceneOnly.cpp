/*
 * Replaces saved progress with fixed values as soon as the component starts, whatever was saved
 * before, and offers an action that leads to the intro scene.
 */
#include "frontend/demo/TestSceneOnly.h"

#include "engine/platform/Store.h"
#include "level/navigation/GameUtility.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"

namespace Garvek {

void TestSceneOnly::OnStart() {
    Saved().SetInt(SavedKey::diamond, 100);
    Saved().SetInt(SavedKey::highestLevel, 10);
    for (const char* key : {"tower-select-tutorial-1", SavedKey::score, "skyhawk", "fireball"}) Saved().SetInt(key, 0);
    // Levels count from 1 and grades from 0, so the last grade is `difficultyCount` - 1.
    for (int level = 1; level <= LevelNameMapping::levelCount; ++level)
        for (int grade = 0; grade < GameUtility::difficultyCount; ++grade)
            Saved().SetFloat(SavedKey::BestRatio(level, grade), 1);
}

void TestSceneOnly::ShowMainMenu() { Menu::Load("00_Intro"); }

}  // namespace Garvek
