/*
 * Runs a level from its start to its result. OnCreate publishes the instance and starts the pools,
 * towers, paths and spawner; OnStart applies the saved sound settings. Life changes through
 * GainLife, LostLife and ModifyLifeCap, which keep it in range and raise OnLifeChanged. When
 * LostLife brings it to 0, or another caller ends the level, EndGame derives the outcome from the
 * life left, then saves, pays, announces and uploads it.
 */
#include "level/state/GameControl.h"

#include "combat/perks/PerkManager.h"
#include "engine/audio/AudioSource.h"
#include "level/building/TowerManager.h"
#include "level/navigation/Menu.h"
#include "level/paths/Path.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/resources/RscManager.h"
#include "level/sound/AudioManager.h"
#include "level/state/Garvek.h"
#include "level/state/LevelResult.h"
#include "level/state/SavedKey.h"
#include "level/utilities/GameObjectTools.h"
#include "level/utilities/Regeneration.h"
#include "level/waves/SpawnManager.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/ChallengeUtil.h"
#include "online/challenges/PendingResults.h"

namespace Garvek {

namespace {

// The binary search relies on Scene::List() being sorted.
const Table<std::string> scenes{
    "the name of a scene", [](const std::string& name) { return std::ranges::binary_search(Scene::List(), name); }};

}  // namespace

void GameControl::Describe(Fields<GameControl>& fields) {
    fields.Add("levelID", &GameControl::levelID)
        .Add("capLife", &GameControl::capLife)
        .Add("life", &GameControl::life)
        .Add("lifeCap", &GameControl::lifeCap)
        .Add("regenLife", &GameControl::regenLife)
        .Add("lifeRegen", &GameControl::lifeRegen)
        .Add("lifeRegenMul", &GameControl::lifeRegenMul)
        .Add("rscGainOnWin", &GameControl::rscGainOnWin)
        .Add("perkRscGainOnWin", &GameControl::perkRscGainOnWin)
        .Add("mainMenuName", &GameControl::mainMenuName)
        .In(scenes)
        // Its statics, and those of every part of the level, act on these.
        .NeedsInScene<RscManager>()
        .NeedsInScene<SpawnManager>()
        .NeedsInScene<TowerManager>()
        .Vital();
}

void GameControl::OnCreate() {
    instance = this;
    // In this order: paths are searched over the platforms' nodes, and the spawner lists the paths.
    ObjectPoolManager::Init();
    TowerManager::Init();
    Path::Init();
    SpawnManager::Init();

    *highestLevelID = std::max(*highestLevelID, levelID);
    Saved().SetString(SavedKey::scene, Scene::Name());
    // Keeps the score from before the level, since EndGame overwrites the other key.
    Saved().SetInt(SavedKey::scoreOnStart, Saved().GetInt(SavedKey::score));
    if (ChallengeContainer::instance) EnterChallenge();
}

// Until the level's end replaces this result, leaving early counts as losing all the life that is left.
void GameControl::EnterChallenge() {
    ChallengeContainer& container = *ChallengeContainer::instance;
    // Replaces the level's own values; life and cap start equal.
    life = lifeCap = ChallengeUtil::GetRemainingLifeCurrentPlayer(container.challenge);
    PendingResults::Record(container, 0, lifeCap);
}

void GameControl::OnStart() {
    // PayWin hands this list to RscManager::GainRsc, which refuses one of the wrong length.
    RscManager::MatchRscList(rscGainOnWin, 0);
    AudioSource* music = GameObjectTools::FindComponent<AudioSource>("SFX_Music");
    if (music && Saved().GetInt(SavedKey::musicState, 1) == 0) music->SetVolume(0);
    Audio::SetGlobalVolume(Saved().GetFloat(SavedKey::volume, 1));
}

void GameControl::OnFixedStep() {
    // While life is full, Regenerate is not called, so nothing builds up towards the next gain.
    // Steps that yield 0 are ignored by GainLife.
    if (regenLife && lifeRegen != 0 && !IsLifeFull()) GainLife(Regenerate(lifeRegenCached, lifeRegen * lifeRegenMul));
}

void GameControl::GainLife(int value) {
    GameControl& self = *instance;
    if (value == 0 || self.IsLifeFull()) return;
    self.life = SaturatingAdd(self.life, value);
    // With a cap of 10, 9 and a gain of 5 give 10; without capLife there is no upper limit but
    // that of int.
    if (self.capLife) self.life = std::min(self.life, self.lifeCap);
    OnLifeChanged(self.life);
}

void GameControl::LostLife(int value) {
    GameControl& self = *instance;
    if (value == 0) return;
    // Widened before negating, so that the smallest int does not overflow.
    self.life = std::max(0, SaturatingAdd(self.life, -static_cast<long long>(value)));
    OnLifeChanged(self.life);
    // The last loss plays the jingle for defeat from EndGame instead of the cue for a lost life.
    if (self.life <= 0)
        EndGame();
    else
        AudioManager::OnLostLife();
}

void GameControl::ModifyLifeCap(int value) {
    GameControl& self = *instance;
    if (value == 0 || !self.capLife) return;
    self.lifeCap = SaturatingAdd(self.lifeCap, value);
    // Raising the cap grants the same amount of life, lowering it only trims: from 8 of 10, +5
    // gives 13 of 15 and -5 gives 5 of 5.
    self.life = std::min(SaturatingAdd(self.life, std::max(0, value)), self.lifeCap);
    OnLifeChanged(self.life);
}

void GameControl::EndGame() {
    // Life can be lost again after reaching 0; without this the result would be saved and
    // announced twice.
    if (IsGameOver()) return;
    GameControl& self = *instance;
    const bool inChallenge = ChallengeContainer::instance != nullptr;
    self.playerWon = self.life > 0;
    // Set before the events below, so that their listeners already find the game over.
    self.gameState = _GameState::Over;

    // The lower bound of 1 avoids dividing by a cap of 0. 7 of 10 gives 0.7.
    const float ratio = static_cast<float>(self.life) / static_cast<float>(std::max(1, self.lifeCap));
    SaveLevelResult(self.playerWon, inChallenge ? 0 : ratio);
    if (self.playerWon)
        self.PayWin();
    else
        AudioManager::OnPlayerLost();
    // Comes after PayWin, so that the saved score includes the reward for winning.
    if (!inChallenge) Saved().SetInt(SavedKey::score, RscManager::GetResourceList()[RscManager::scoreIdx]);

    Log::Info(fmt::format("Game Over {}    Over", self.playerWon ? "True" : "False"));
    OnGameOver(self.playerWon);
    // Last, because the level-end screen saves the final score when it hears the event.
    self.UploadPlayer();
}

void GameControl::PayWin() {
    // Both gains come before the caching calls, so that the rewards are there when balances and
    // progress are recorded for later.
    RscManager::GainRsc(rscGainOnWin, RscManager::_GainType::Generic);
    PerkManager::GainRsc(perkRscGainOnWin);
    RscManager::CachedRsc();
    PerkManager::CachedProgress();
    AudioManager::OnPlayerWon();
}

void GameControl::UploadPlayer() {
    ZorvaneServer* server = Scene::FindComponent<ZorvaneServer>();
    if (!server) {
        // With no server in the scene, one is added to the object named "GameControl", or failing
        // that to this component's own object.
        SceneObject* host = Scene::FindByName("GameControl");
        server = &(host ? *host : object()).AddComponent<ZorvaneServer>();
    }
    server->UpdatePlayerInformation();
}

void GameControl::RestartLevel() { Menu::Load(Scene::Name()); }

void GameControl::MainMenu() { Menu::Load(instance->mainMenuName); }

void GameControl::InvalidAction(const std::string& msg) {
    PopupMessage(msg);
    AudioManager::OnInvalidAction();
}

}  // namespace Garvek
