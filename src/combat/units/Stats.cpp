/*
 * Reads, corrects and resets the numbers that describe one level of a unit, an ability or an
 * effect. The codec builds the list of levels from content, either as separate entries or as
 * successive changes. The checks then replace numbers that must be positive and bring the resource
 * lists into line, while the resets prepare a neutral set.
 */
#include "combat/units/Stats.h"

#include <fmt/format.h>

#include "combat/databases/Effect_DB.h"
#include "combat/databases/Rsc_DB.h"
#include "level/resources/RscManager.h"
#include "level/utilities/ObjectCopier.h"

namespace Garvek {
namespace {

/// More than any tower brings down in the time of a level, or a shield that it never breaks.
constexpr double mostHP = 1e6;

// Turns 0, a negative number or a NaN into 1; the comparison is written so that NaN fails it too.
// Without a lookup function, the warning is blamed on an empty node.
void RequirePositive(float& value, const char* field, const char* warning,
                     const std::function<Node(const char*)>& where) {
    if (value > 0) return;
    // Said once, though each copy of a template is corrected.
    Log::WarningOnce((where ? where(field) : Node()).Blame(warning));
    value = 1;
}

}  // namespace

void Stats::Describe(Fields<Stats>& fields) {
    fields.Add("buildDuration", &Stats::buildDuration)
        .Add("sellDuration", &Stats::sellDuration)
        .Add("expToNextUpgrade", &Stats::expToNextUpgrade)
        .Add("cost", &Stats::cost)
        .EntriesUpTo(resourceTypes)
        .Add("sellValue", &Stats::sellValue)
        .EntriesUpTo(resourceTypes)
        .Add("hp", &Stats::hp)
        .AtMost(mostHP)
        .Add("sh", &Stats::sh)
        .AtMost(mostHP)
        .Add("shRegen", &Stats::shRegen)
        .Add("shStagger", &Stats::shStagger)
        .Add("hpRate", &Stats::hpRate)
        .Add("shRate", &Stats::shRate)
        .Add("armorType", &Stats::armorType)
        .Add("damageType", &Stats::damageType)
        .Add("speed", &Stats::speed)
        .Add("dodge", &Stats::dodge)
        .Add("dmgReduc", &Stats::dmgReduc)
        .Add("critReduc", &Stats::critReduc)
        .Add("hit", &Stats::hit)
        .Add("damageMin", &Stats::damageMin)
        .Add("damageMax", &Stats::damageMax)
        .Add("attackRange", &Stats::attackRange)
        .Add("aoeRange", &Stats::aoeRange)
        .Add("cooldown", &Stats::cooldown)
        .Add("critChance", &Stats::critChance)
        .Add("critMultiplier", &Stats::critMultiplier)
        .Add("effectOnHitChance", &Stats::effectOnHitChance)
        .Add("effectOnHitID", &Stats::effectOnHitID)
        .Add("overrideExistingEffect", &Stats::overrideExistingEffect)
        .Add("effectOnHitIDList", &Stats::effectOnHitIDList)
        .In(effects)
        .Add("rscGain", &Stats::rscGain)
        .EntriesUpTo(resourceTypes);
}

void Stats::VerifyBaseStats(bool checkHP, bool checkCD, bool checkHit,
                            const std::function<Node(const char* field)>& where) {
    if (checkHP) RequirePositive(hp, "hp", "Unit hp is set as 0. Adjust it to 1 instead", where);
    if (checkCD)
        RequirePositive(cooldown, "cooldown", "Unit cooldown is set to equal or less than 0. Adjust it to 1 instead",
                        where);
    if (checkHit)
        RequirePositive(hit, "hit", "Unit/Item hit chance is set to equal or less than 0. Adjust it to 1 instead",
                        where);
    // Runs whichever checks were asked for, since cost and rscGain must fit the resource types in
    // any case.
    VerifyRscList(0);
}

void Stats::VerifyRscList(float fillValue) {
    RscManager::MatchRscList(cost, fillValue);
    RscManager::MatchRscList(rscGain, fillValue);
}

// The reset has to come first, as it would wipe the ones set after it.
void Stats::ResetAsBaseStat() {
    Reset(false);
    hp = speed = cooldown = hit = damageMin = damageMax = attackRange = 1;
}

// Reaches the two durations, the numbers in effectStats, cost and rscGain. Other fields, such as
// armorType and the on-hit IDs, keep what they had. A new number that effects change must join
// effectStats to be reset here.
void Stats::Reset(bool isMultiplier) {
    const float neutral = isMultiplier ? 1 : 0;
    buildDuration = sellDuration = neutral;
    for (const Stat stat : effectStats) this->*stat = neutral;
    // The lists are emptied first, so that no old amount remains when they are matched again with
    // the neutral value.
    cost.clear();
    rscGain.clear();
    VerifyRscList(neutral);
}

Stats Stats::Clone() const { return ObjectCopier::Clone(*this); }

}  // namespace Garvek

// Clears the list first, because its size decides which level key is expected next.
void Engine::Codec<std::vector<Garvek::Stats>>::Read(std::vector<Garvek::Stats>& levels, const Node& node,
                                                     const ReadContext& context) {
    levels.clear();
    if (!node.IsMap()) {
        // Each entry of a list starts from the defaults and takes nothing from the entry before
        // it.
        for (const Node& item : node.items()) levels.push_back(Engine::Read<Garvek::Stats>(item, {}, context));
        return;
    }
    // Carries the last level forward as the base for the next. If level1 gives hp 10 and speed 2,
    // and level2 gives only hp 20, the second level has hp 20 and speed 2.
    Garvek::Stats stats;
    for (const auto& [key, changes] : node.entries()) {
        const std::string expected = "level" + std::to_string(levels.size() + 1);
        // Keys must run level1, level2 and so on without a gap, as each level builds on the one
        // read just before it.
        if (key != expected) changes.Fail(fmt::format("expected {} here, not {}", expected, key));
        levels.push_back(stats = Engine::Read(changes, stats, context));
    }
}
