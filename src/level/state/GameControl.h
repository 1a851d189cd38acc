#pragma once

#include <string>
#include <vector>

#include "level/Prelude.h"

namespace Garvek {

/// The state of a level: it starts the other singletons, holds the player's life and ends the level.
class GameControl : public Component {
public:
    enum class _GameState { Init, Playing, Paused, Over };

    static inline Ref<GameControl> instance;
    /// The highest `levelID` since the program started.
    static inline RunState<int> highestLevelID{0};

    _GameState gameState = _GameState::Init;
    bool playerWon = false;
    int levelID = -1;

    bool capLife = false;
    int life = 10;
    int lifeCap = 10;
    bool regenLife = false;
    float lifeRegen = 0;  ///< per second
    float lifeRegenMul = 1;
    float lifeRegenCached = 0;

    std::vector<float> rscGainOnWin;
    int perkRscGainOnWin = 0;
    std::string mainMenuName;

    static void Describe(Fields<GameControl>& fields);
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    static bool HasGameStarted() { return instance->gameState != _GameState::Init; }
    static bool IsGameOver() { return instance->gameState == _GameState::Over; }
    static bool IsGamePaused() { return instance->gameState == _GameState::Paused; }
    static void StartGame() { instance->gameState = _GameState::Playing; }
    /// Does nothing when the level is already over.
    static void EndGame();

    static int GetLife() { return instance->life; }
    static int GetLifeCap() { return instance->lifeCap; }
    static bool CapLife() { return instance->capLife; }
    static void GainLife(int value);
    static void LostLife(int value);
    static void ModifyLifeCap(int value);
    static void ModifyLifeRegen(float value) { instance->lifeRegen += value; }
    static void ModifyLifeRegenMultiplier(float value) { instance->lifeRegenMul += value; }

    static void RestartLevel();
    static void MainMenu();

    /// Tells the player that an action was refused.
    static void InvalidAction(const std::string& msg);

private:
    bool IsLifeFull() const { return capLife && life >= lifeCap; }
    void EnterChallenge();
    void PayWin();
    void UploadPlayer();
};

}  // namespace Garvek
