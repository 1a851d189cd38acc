#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Loadout.h"
#include "playtest/TestPlayer.h"
#include "support/TestGame.h"

namespace Garvek {

/// One game of the test player, on a throw-away store.
class Playtest {
public:
    struct Options {
        int difficulty = 0;
        std::optional<Loadout> loadout{};  ///< otherwise the difficulty's
        std::optional<int> mostTowers{};   ///< none of them upgraded; with 0 it only calls the waves
        float toughness = 1;  ///< a factor on the creeps of the listed waves, to measure how much slack a level leaves
        int endlessWaves = 15;          ///< holding out for that many counts as winning an endless level
        std::filesystem::path shots{};  ///< the folder for pictures, if any; taking them does not change the game
        /// Long frames save time, and the rules still run in their fixed steps.
        TestApp::Options app{.frameSeconds = 0.1, .files = {}};
    };

    struct Result {
        std::string scene;
        bool won = false;
        int life = 0, lifeCap = 0;
        int waves = 0;      ///< those that were called
        float seconds = 0;  ///< of game time
        std::vector<std::string> errors;
        std::map<std::string, int> spending;
        std::vector<int> lifeByWave;  ///< as each wave gave way to the next
        int coins = 0, itemsUsed = 0, fumbles = 0;

        float lifeShare() const { return won ? static_cast<float>(life) / static_cast<float>(lifeCap) : 0; }
        /// The kind that the most coins went into; empty when none did.
        std::string favouriteTower() const;
        std::string ToJson() const;
    };

    /// Opens the scene; throws when it does not load.
    Playtest(const std::string& scene, Options options);

    /// Plays until the level ends, and may be called again after a play-on. Any other scene just runs for a moment.
    Result Play() {
        return PlayUntil([] { return false; });
    }
    /// The same, but it breaks off, with no outcome, as soon as `stop` holds between two of the player's moves.
    Result PlayUntil(const std::function<bool()>& stop);

    TestGame& game() { return game_; }

private:
    void Enter(const std::string& scene);
    bool IsFinished() const;
    void Wait();
    void Shoot(const std::string& moment);

    Options options_;
    TestGame game_;
    std::optional<TestPlayer> player_;
    Result result_;
    float startTime_ = 0;
    std::optional<float> nextShotTime_;
};

}  // namespace Garvek
