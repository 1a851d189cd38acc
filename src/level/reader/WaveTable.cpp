/*
 * Reads the wave table of a level into Wave values. ReadWaveTable goes down the rows, carrying a
 * toughness that grows from wave to wave, and fills each wave with the shared pace before the
 * row's own fields replace it. ReadGroup turns one comma-separated piece of a row into a SubWave,
 * with its creep, count, path and strength. Some faults stop the reading, while a number out of
 * range is reported and replaced.
 */
#include "level/reader/WaveTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/units/UnitCreep.h"
#include "engine/core/Text.h"
#include "level/paths/Path.h"

namespace Garvek {
namespace {

Path* FindPath(const Node& name, std::span<Path* const> paths) {
    // This works because RouteReader gives a path's object the name of its route.
    const auto found = std::ranges::find(paths, name.text(), [](const Path* path) { return path->object().name; });
    if (found == paths.end()) name.Fail(fmt::format("there is no route \"{}\"", name.text()));
    return *found;
}

/// A number of a group that must be at least `least`, or above it.
template <class Number>
Number ReadCounted(const Node& word, std::string_view name, Number least, bool above = false) {
    const auto value = Read<Number>(word);
    if (above ? value > least : value >= least) return value;
    // Unlike Fail, Report comes back, and reading goes on with `least`: "-3 Grunt" is reported and
    // counts as 0.
    ValueFaults::Report(word, fmt::format("{}: expected {} {} {}, not {}", name,
                                          std::is_integral_v<Number> ? "a whole number" : "a number",
                                          above ? "above" : "of at least", least, word.text()));
    return least;
}

SubWave ReadGroup(std::string_view text, const Node& source, float toughness, std::span<Path* const> paths) {
    std::vector<Node> words;
    // Empty words come from doubled spaces and from the space after a comma, and would upset the
    // pairs.
    for (std::string& word : Split(text, ' '))
        if (!word.empty()) words.push_back(source.MakeText(std::move(word)));
    // Words come in pairs, first count and creep, then keyword and value, so an odd number means
    // that one is left out.
    if (words.empty() || words.size() % 2 != 0)
        source.Fail("expected a group such as \"8 Grunt every 0.8 after 4 via North hp 1.5\"");

    // The word "Grunt" stands for "/creeps/GruntCreep". `paths` must not be empty.
    SubWave group{.prefab = Read<Ref<UnitCreep>>(source.MakeText("/creeps/" + words[1].text() + "Creep")),
                  .spawnCount = ReadCounted(words[0], "count", 0),
                  .path = paths.front()};
    if (const std::string fault = SubWave::Unspawnable(*group.prefab, words[1].text()); !fault.empty())
        words[1].Fail(fault);
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const Node& value = words[i + 1];
        // The case numbers are the positions in this list of words, so both must change together.
        switch (ReadEnumerator(words[i], "every after via hp speed")) {
            case 0: group.spacing = ReadCounted(value, "every", 0.f, true); break;
            case 1: group.delay = ReadCounted(value, "after", 0.f); break;
            case 2: group.path = FindPath(value, paths); break;
            // The factor comes on top of the wave's toughness, for this group alone: at 1.2, "hp
            // 1.5" gives 1.8, and a creep of 10 HP gets 18.
            case 3: toughness *= ReadCounted(value, "hp", 0.f, true); break;
            default: group.speed = ReadCounted(value, "speed", 0.f, true);
        }
    }
    if (!group.prefab->statsList.empty()) {
        group.HP = group.prefab->statsList[0].hp * toughness;
        group.SH = group.prefab->statsList[0].sh * toughness;
    }
    return group;
}

}  // namespace

void WavePace::Describe(Fields<WavePace>& fields) {
    // A limit applies to the field added just before it. Zero is ruled out here because it would
    // leave creeps without HP.
    fields.Add("toughness", &WavePace::toughness).Positive().Add("growth", &WavePace::growth).Positive();
    fields.Add("gap", &WavePace::gap).AtLeast(0);
    fields.Add("coins", &WavePace::coins).AtLeast(0).Add("score", &WavePace::score).AtLeast(0);
    fields.Add("perkPoints", &WavePace::perkPoints).AtLeast(0).Add("energy", &WavePace::energy).AtLeast(0);
}

std::vector<Wave> ReadWaveTable(const Node& table, const WavePace& pace, std::span<Path* const> paths) {
    // A plain number, such as 20, gives that many waves with default values.
    if (table.IsText()) return std::vector<Wave>(ReadCounted(table, "waves", 0));
    std::vector<Wave> waves;
    float toughness = pace.toughness;
    for (const Node& row : table.items()) {
        Wave wave{.subWaveList = {},
                  .timeToNextWave = pace.gap,
                  .rscGainOnCleared = {pace.coins, pace.score},
                  .perkRscGainOnCleared = pace.perkPoints,
                  .abilityRscGainOnCleared = pace.energy};
        const Node& creeps = row.IsMap() ? row.Require("creeps") : row;
        for (const std::string& group : Split(creeps.text(), ','))
            wave.subWaveList.push_back(ReadGroup(group, creeps, toughness, paths));
        if (row.IsMap())
            for (const Node::Entry& field : row.entries())
                if (field.first != "creeps") wave = Read(row.MakeMap({field}), wave);
        waves.push_back(std::move(wave));
        // With a toughness of 1 and a growth of 1.1, the waves get 1, 1.1 and 1.21.
        toughness *= pace.growth;
    }
    return waves;
}

}  // namespace Garvek
