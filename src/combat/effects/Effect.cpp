/*
 * Makes, tags and combines effects. A neutral effect is the start of a sum or a product,
 * ApplyModifier and ApplyMultiplier fold others into it, and SetType records the source that
 * FromSimilarSource later compares. Reading from content starts from neutral stats as well.
 */
#include "combat/effects/Effect.h"

#include "combat/abilities/Ability.h"
#include "combat/perks/PerkTerms.h"
#include "combat/units/Unit.h"

namespace Garvek {

void Effect::Describe(Fields<Effect>& fields) {
    fields.Inherit<TDItem>()
        .Add("stackable", &Effect::stackable)
        .Add("duration", &Effect::duration)
        .AtLeast(0)
        .Add("effType", &Effect::effType)
        .Add("stun", &Effect::stun)
        .Add("stats", &Effect::stats)
        .Add("hitVisualEffect", &Effect::hitVisualEffect)
        .Add("activeVisualEffect", &Effect::activeVisualEffect);
}

Effect Effect::Neutral(_EffType type) {
    Effect effect;
    effect.SetAs(type, true);
    return effect;
}

void Effect::SetAs(_EffType type, bool reset) {
    // The type must be set before Reset, which picks the neutral values by it: duration 1 for a
    // multiplier, 0 for a modifier.
    effType = type;
    if (reset) Reset();
}

void Effect::Reset() {
    stun = false;
    stats.Reset(IsMultiplier());
    duration = IsMultiplier() ? 1 : 0;
}

void Effect::SetType(int id, const Ability& ability) {
    ID = id;
    srcType = _SrcType::Ability;
    srcPrefabID = ability.prefabID;
}

void Effect::SetType(int id, const Unit& unit) {
    ID = id;
    // A unit that is neither tower nor creep leaves srcType as it was.
    srcType = unit.IsTower() ? _SrcType::Tower : unit.IsCreep() ? _SrcType::Creep : srcType;
    srcPrefabID = unit.prefabID;
}

bool Effect::FromSimilarSource(const Effect& eff1, const Effect& eff2) {
    return eff1.ID == eff2.ID && eff1.srcType == eff2.srcType && eff1.srcPrefabID == eff2.srcPrefabID;
}

void Effect::ApplyModifier(const Effect& effMod) {
    // Stun can be switched on here but not off; durations add up, so 2 and 0.5 give 2.5.
    stun |= effMod.stun;
    duration += effMod.duration;
    for (const Stat stat : effectStats) stats.*stat += effMod.stats.*stat;
}

void Effect::ApplyMultiplier(const Effect& effMul) {
    // Stun is left alone, and a duration of 2 times 1.5 gives 3.
    duration *= effMul.duration;
    for (const Stat stat : effectStats) stats.*stat *= effMul.stats.*stat;
}

Effect Effect::ModifyWithPerk() const { return PerkTerms::ModifyEffect(Clone()); }

Effect Effect::Clone() const {
    Effect clone = *this;
    clone.durationRemain = 1;
    return clone;
}

}  // namespace Garvek

void Engine::Codec<Garvek::Effect>::Read(Garvek::Effect& effect, const Node& node, const ReadContext& context) {
    // Read ahead of the other fields, because the neutral stats depend on it.
    effect.effType = Engine::Read(node["effType"], effect.effType);
    // Only the stats: a duration left out keeps the record's, which is a new effect's 1 s or a perk term's neutral one.
    effect.stats.Reset(effect.IsMultiplier());
    FieldsOf<Garvek::Effect>().Read(&effect, node, context);
}
