/*
 * Ties the names that content uses for level components to their C++ types, and the "levels"
 * folder to its reader. It has to run before any content that relies on these names is loaded.
 */
#include "level/LevelComponents.h"

#include "level/building/BuildPlatform.h"
#include "level/building/RangeIndicator.h"
#include "level/building/SelectControl.h"
#include "level/building/SelectIndicator.h"
#include "level/building/TowerManager.h"
#include "level/paths/AStar.h"
#include "level/paths/Path.h"
#include "level/paths/PathIndicator.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/reader/LevelReader.h"
#include "level/resources/RscManager.h"
#include "level/sound/AudioManager.h"
#include "level/state/BaseAlarm.h"
#include "level/state/GameControl.h"
#include "level/utilities/CoroutineManager.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {

void RegisterLevelComponents() {
    // The string is what content refers to, so renaming a class must leave it alone unless the
    // content changes as well.
    RegisterComponent<AStar>("AStar");
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<BaseAlarm>("BaseAlarm");
    RegisterComponent<BuildPlatform>("BuildPlatform");
    RegisterComponent<CoroutineManager>("CoroutineManager");
    RegisterComponent<GameControl>("GameControl");
    RegisterComponent<ObjectPoolManager>("ObjectPoolManager");
    RegisterComponent<Path>("Path");
    RegisterComponent<PathIndicator>("PathIndicator");
    RegisterComponent<RangeIndicator>("RangeIndicator");
    RegisterComponent<RscManager>("RscManager");
    RegisterComponent<SelectControl>("SelectControl");
    RegisterComponent<SelectIndicator>("SelectIndicator");
    RegisterComponent<SpawnManager>("SpawnManager");
    RegisterComponent<TowerManager>("TowerManager");
    // The main menu lists the same folder name to check that a saved level still exists, so the
    // two must stay equal.
    Scene::AddFolder("levels", ReadLevel);
}

}  // namespace Garvek
