/*
 * Runs one game from opening the scene to a result. The constructor writes the difficulty and the
 * level to the store, and Enter saves the loadout, opens the scene and creates the player if it is
 * a level. PlayUntil then alternates between the player's moves and waiting frames, counts the
 * waves as they come, and fills in the outcome at the end.
 */
#include "playtest/Playtest.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "combat/units/UnitCreep.h"
#include "level/building/TowerManager.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"
#include "playtest/Forecast.h"

namespace Garvek {
namespace {

constexpr float longestGame = 40 * 60;
constexpr float secondsIntoWave = 10;  ///< at which a battle is pictured

// Changes the wave list in place, so a second run on the same list would multiply the factors.
void ToughenCreeps(float factor) {
    for (Wave& wave : SpawnManager::instance->waveList)
        for (SubWave& group : wave.subWaveList) {
            if (!group.prefab) continue;
            // A group without a value of its own takes the creep's. With HP 0, a creep of 80 and a
            // factor of 1.5 it becomes 120.
            group.HP = factor * (group.HP > 0 ? group.HP : StatsOf(*group.prefab).hp);
            group.SH = factor * (group.SH > 0 ? group.SH : StatsOf(*group.prefab).sh);
        }
}

}  // namespace

std::string Playtest::Result::favouriteTower() const {
    // On a tie the first name in the order of the map wins.
    const auto most = std::ranges::max_element(spending, {}, [](const auto& entry) { return entry.second; });
    return most == spending.end() ? "" : most->first;
}

std::string Playtest::Result::ToJson() const {
    return nlohmann::ordered_json{{"scene", scene},          {"won", won},           {"life", life},
                                  {"lifeCap", lifeCap},      {"waves", waves},       {"seconds", RoundToInt(seconds)},
                                  {"errors", errors.size()}, {"spending", spending}, {"coins", coins},
                                  {"itemsUsed", itemsUsed},  {"fumbles", fumbles},   {"lifeByWave", lifeByWave}}
        .dump();
}

// options_ is declared before game_ and so is filled first. From then on only options_ may be
// read, as the parameter has been moved from.
Playtest::Playtest(const std::string& scene, Options options) : options_(std::move(options)), game_(options_.app) {
    result_.scene = scene;
    Saved().SetInt(SavedKey::difficulty, options_.difficulty);
    if (const auto level = LevelNameMapping::LevelOf(scene)) {
        Saved().SetString(SavedKey::nextScene, scene);
        Saved().SetString(SavedKey::textLevelName, LevelNameMapping::TitleOf(*level));
    }
    Enter(scene);
    // Taken after Enter, so the time spent on opening the scene doesn't count.
    startTime_ = Time::Now();
}

// Like any player, it has to see a level before it can choose towers for it.
void Playtest::Enter(const std::string& scene) {
    Loadout loadout = options_.loadout.value_or(Loadout::For(options_.difficulty));
    // Holds the loadout by reference, so a second call saves the towers that were chosen in
    // between.
    const auto open = [&] {
        try {
            loadout.Save();
        } catch (const std::runtime_error& error) {
            // A tower asked for may have been left out for a fault in its content, which the log says.
            std::vector<std::string> said = game_.Problems();
            said.emplace_back(error.what());
            throw std::runtime_error(fmt::format("{}", fmt::join(said, "\n")));
        }
        game_.Open(scene);
        game_.RunFrames(2);
    };
    open();
    // Not a level: player_ stays empty, and PlayUntil skips the game.
    if (!GameControl::instance || !SpawnManager::instance) return;
    // No towers were named and the level offers none, so they are chosen now that its lanes can be
    // seen, and the scene is opened again with them. A player who may not build needs none.
    if (TowerManager::GetBuildableList().empty() && options_.mostTowers != 0) {
        loadout.towers = Planner().ChooseTowers(Loadout::UnlockedAt(scene), loadout.slots);
        open();
    }
    // Has to follow the last opening, as it changes the waves of the scene that is running.
    if (options_.toughness != 1) ToughenCreeps(options_.toughness);
    player_.emplace(game_, options_.mostTowers, loadout.buysPerks);
}

Playtest::Result Playtest::PlayUntil(const std::function<bool()>& stop) {
    if (player_) {
        Shoot("start");
        while (!IsFinished()) {
            // The result holds the waves so far but no outcome. A later call goes on from here.
            if (stop()) return result_;
            // Time only has to be passed when the player found nothing to do.
            if (!player_->Act()) Wait();
            if (SpawnManager::GetCurrentWaveIndex() < result_.waves) continue;
            // When the index reaches 0 the count goes from 0 to 1, and there is no earlier wave to
            // note. At index 1 the life that the first wave left is recorded.
            if (result_.waves++ > 0) result_.lifeByWave.push_back(GameControl::GetLife());
            // Every second wave gets a picture, which Wait takes once the time has come.
            if (result_.waves % 2 == 0) nextShotTime_ = Time::Now() + secondsIntoWave;
        }
        // With 15 waves to hold out, it takes the call of the 16th to show that the 15th is over.
        const bool heldOut = SpawnManager::IsEndlessMode() && result_.waves > options_.endlessWaves;
        result_.won = GameControl::IsGameOver() ? GameControl::instance->playerWon : heldOut;
        result_.life = GameControl::GetLife();
        result_.lifeCap = GameControl::GetLifeCap();
        // The last wave has no successor in the loop, so its life is added here.
        result_.lifeByWave.push_back(result_.life);
        result_.coins = RscManager::GetResourceList()[RscManager::coinIdx];
        result_.spending = player_->spending();
        result_.itemsUsed = player_->itemsUsed();
        result_.fumbles = player_->fumbles();
        result_.seconds = Time::Now() - startTime_;
        if (result_.seconds > longestGame)
            Log::Error(fmt::format("The level did not end in {:g} minutes: mend {}", longestGame / 60, Scene::File()));
    }
    game_.Run(1);
    Shoot("end");
    // Read last, so that problems from the closing frames and the final picture are included.
    result_.errors = game_.Problems();
    return result_;
}

bool Playtest::IsFinished() const {
    return GameControl::IsGameOver() || Time::Now() - startTime_ > longestGame ||
           (SpawnManager::IsEndlessMode() && result_.waves > options_.endlessWaves);
}

void Playtest::Wait() {
    // With the clock at a standstill neither the time limit nor the next wave would come, and the
    // loop would not end.
    if (Time::Scale() == 0) throw std::runtime_error("the clock has stopped");
    if (!nextShotTime_ || Time::Now() < *nextShotTime_) return game_.RunFrames();
    // Cleared before the picture, so that each appointed time gives one only.
    nextShotTime_.reset();
    Shoot(fmt::format("wave{:02}", result_.waves));
}

// One frame runs either way.
void Playtest::Shoot(const std::string& moment) {
    if (options_.shots.empty()) return game_.RunFrames();
    std::filesystem::create_directories(options_.shots);
    const std::filesystem::path file = options_.shots / fmt::format("{}_{}.png", result_.scene, moment);
    if (!game_.Screenshot().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Garvek
