/*
 * Turns the command line into the options of a playtest, runs one scene and prints its outcome as
 * a line of JSON. The flags are first gathered in a map and applied afterwards, so their order on
 * the command line does not matter, and the later of two equal flags wins. A word that makes no
 * sense throws `std::invalid_argument`, which `main` answers with the usage text and exit code 2.
 * Errors in the result, like other exceptions, give exit code 1.
 */
#include <cstdio>
#include <span>

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "playtest/Playtest.h"

namespace Garvek {
namespace {

constexpr auto usage = R"(Usage: kestrix-playtest SCENE [options]
       kestrix-playtest --list

Plays a level through the pointer, or opens any other scene, and ends with one line of JSON.

  --difficulty D   recruit, soldier, legend or insane, or 0 to 3
  --seed N
  --idle           only call the waves
  --most-towers N  build no more than that, and upgrade nothing
  --toughness P    give the creeps that many percent of their health
  --towers A,B     take these towers, such as Gatling,Glue; otherwise it picks from those unlocked by then
  --items A,B      take five of each, such as nuke,iceball, or none
  --perks yes|no   above recruit it buys perks and has six slots and four kinds of item
  --waves N        how long to hold out in an endless level
  --shots DIR      write pictures there
  --size WxH
)";

int Number(const std::string& text) {
    if (const auto number = ParseInt(text); number && *number >= 0) return *number;
    throw std::invalid_argument(text + " is no whole number");
}

int Difficulty(const std::string& text) {
    // The position in this array is the number of the difficulty, so "Legend" and "2" both give 2.
    // Reordering the names would change what the numbers mean.
    constexpr std::array names{"recruit", "soldier", "legend", "insane"};
    for (int i = 0; i < std::ssize(names); ++i)
        if (ToLower(text) == names[i] || text == std::to_string(i)) return i;
    throw std::invalid_argument(text + " is no difficulty");
}

void Apply(const std::string& flag, const std::string& value, Playtest::Options& options) {
    Loadout& loadout = *options.loadout;
    if (flag == "--seed") {
        options.app.seed = Number(value);
    } else if (flag == "--most-towers") {
        options.mostTowers = Number(value);
    } else if (flag == "--toughness") {
        // A percentage becomes a factor: 150 gives 1.5.
        options.toughness = static_cast<float>(Number(value)) / 100;
    } else if (flag == "--towers") {
        loadout.towers = Split(value, ',');
    } else if (flag == "--items") {
        // The given items replace those of the default loadout, so "none" alone leaves it empty.
        loadout.items.clear();
        for (const std::string& item : Split(value, ','))
            if (item != "none") loadout.items[ToLower(item)] = Loadout::itemsOfAKind;
    } else if (flag == "--perks") {
        loadout.buysPerks = value == "yes";
    } else if (flag == "--waves") {
        options.endlessWaves = Number(value);
    } else if (flag == "--shots") {
        options.shots = value;
    } else if (const auto sides = Split(value, 'x'); flag == "--size" && sides.size() == 2) {
        // A size is split before its flag is compared, so one without exactly two sides, such as
        // "800", ends in the error below.
        options.app.width = Number(sides[0]);
        options.app.height = Number(sides[1]);
    } else {
        throw std::invalid_argument(fmt::format("cannot make sense of {} {}", flag, value));
    }
}

Playtest::Options ReadOptions(std::span<const std::string> words) {
    std::map<std::string, std::string> flags;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "--idle") {
            // It shares the key of `--most-towers`, so whichever of the two comes later counts.
            flags["--most-towers"] = std::to_string(0);
        } else if (i + 1 < words.size()) {
            flags[words[i]] = words[i + 1];
            ++i;
        } else {
            throw std::invalid_argument(words[i] + " needs a value");
        }
    }
    Playtest::Options options;
    // First, because the other flags change the loadout that goes with it.
    if (const auto difficulty = flags.extract("--difficulty")) options.difficulty = Difficulty(difficulty.mapped());
    options.loadout = Loadout::For(options.difficulty);
    for (const auto& [flag, value] : flags) Apply(flag, value, options);
    return options;
}

int Run(std::span<const std::string> words) {
    if (words.size() == 1 && words[0] == "--list") {
        const TestGame game;
        for (const std::string& scene : Scene::List()) fmt::print("{}\n", scene);
        return 0;
    }
    if (words.empty() || words[0].starts_with('-')) throw std::invalid_argument("name a scene");
    const Playtest::Result result = Playtest(words[0], ReadOptions(words.subspan(1))).Play();
    // Errors go to stderr, which leaves the JSON alone on stdout for a program that reads it.
    for (const std::string& error : result.errors) fmt::print(stderr, "{}\n", error);
    fmt::print("{}\n", result.ToJson());
    return result.errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace Garvek

int main(int count, char** words) {
    try {
        return Garvek::Run(std::vector<std::string>(words + 1, words + count));
    } catch (const std::invalid_argument& error) {
        // This handler must stand before the one for `std::exception`, its base class, which would
        // otherwise take these errors too and drop the usage text.
        fmt::print(stderr, "{}\n\n{}", error.what(), Garvek::usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
