#include "combat/units/Stats.h"

#include <fmt/format.h>

#include "level/resources/RscManager.h"
#include "level/utilities/ObjectCopier.h"

namespace Garvek {
namespace {

void RequirePositive(float& value, const char* warning) {
    if (value > 0) return;
    Log::Warning(warning);
    value = 1;
}

}  // namespace

void Stats::Describe(Fields<Stats>& fields) {
    fields.Add("buildDuration", &Stats::buildDuration)
        .Add("sellDuration", &Stats::sellDuration)
        .Add("expToNextUpgrade", &Stats::expToNextUpgrade)
        .Add("cost", &Stats::cost)
        .Add("sellValue", &Stats::sellValue)
        .Add("hp", &Stats::hp)
        .Add("sh", &Stats::sh)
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
        .Add("rscGain", &Stats::rscGain);
}

void Stats::VerifyBaseStats(bool checkHP, bool checkCD, bool checkHit) {
    if (checkHP) RequirePositive(hp, "Unit hp is set as 0. Adjust it to 1 instead");
    if (checkCD) RequirePositive(cooldown, "Unit cooldown is set to equal or less than 0. Adjust it to 1 instead");
    if (checkHit) RequirePositive(hit, "Unit/Item hit chance is set to equal or less than 0. Adjust it to 1 instead");
    VerifyRscList(0);
}

void Stats::VerifyRscList(float fillValue) {
    RscManager::MatchRscList(cost, fillValue);
    RscManager::MatchRscList(rscGain, fillValue);
}

void Stats::ResetAsBaseStat() {
    Reset(false);
    hp = speed = cooldown = hit = damageMin = damageMax = attackRange = 1;
}

void Stats::Reset(bool isMultiplier) {
    const float neutral = isMultiplier ? 1 : 0;
    buildDuration = sellDuration = neutral;
    for (const Stat stat : effectStats) this->*stat = neutral;
    cost.clear();
    rscGain.clear();
    VerifyRscList(neutral);
}

Stats Stats::Clone() const { return ObjectCopier::Clone(*this); }

}  // namespace Garvek

void Engine::Codec<std::vector<Garvek::Stats>>::Read(std::vector<Garvek::Stats>& levels, const Node& node,
                                                     const ReadContext& context) {
    levels.clear();
    if (!node.IsMap()) {
        for (const Node& item : node.items()) levels.push_back(Engine::Read<Garvek::Stats>(item, {}, context));
        return;
    }
    Garvek::Stats stats;
    for (const auto& [key, changes] : node.entries()) {
        const std::string expected = "level" + std::to_string(levels.size() + 1);
        if (key != expected) changes.Fail(fmt::format("expected {} here, not {}", expected, key));
        levels.push_back(stats = Engine::Read(changes, stats, context));
    }
}
