#pragma once

#include <vector>

#include "combat/effects/VisualObject.h"
#include "combat/units/Stats.h"
#include "level/utilities/TDItem.h"

namespace Garvek {

class Ability;
class Unit;

/// A timed buff or debuff.
class Effect : public TDItem {
public:
    enum class _SrcType { Tower, Ability, Creep, Perk, None };
    enum class _EffType { Modifier, Multiplier };
    friend constexpr auto EnumNames(_EffType) { return "Modifier Multiplier"; }

    int ID = 0;  ///< the source unit's level, or the place in the source ability's list
    _SrcType srcType = _SrcType::None;
    int srcPrefabID = 0;

    bool stackable = false;  ///< otherwise a similar source only renews the running one
    float duration = 1, durationRemain = 1;
    _EffType effType = _EffType::Multiplier;
    bool stun = false;
    Stats stats;

    VisualObject hitVisualEffect;
    Ref<SceneObject> activeVisualEffect;  ///< a template; on an applied effect, the copy that its bearer wears

    static void Describe(Fields<Effect>& fields);

    /// An effect that changes nothing, from which sums and products start.
    static Effect Neutral(_EffType type);

    bool IsMultiplier() const { return effType == _EffType::Multiplier; }
    void SetAsModifier(bool reset) { SetAs(_EffType::Modifier, reset); }
    void SetAsMultiplier(bool reset) { SetAs(_EffType::Multiplier, reset); }
    void Reset();

    void SetType(int id, const Ability& ability);
    void SetType(int id, const Unit& unit);
    /// Which effects they are does not matter.
    static bool FromSimilarSource(const Effect& eff1, const Effect& eff2);
    bool FromTower() const { return srcType == _SrcType::Tower; }
    bool FromCreep() const { return srcType == _SrcType::Creep; }

    void ApplyModifier(const Effect& effMod);
    void ApplyMultiplier(const Effect& effMul);
    /// A clone with the purchased perks worked in.
    Effect ModifyWithPerk() const;
    Effect Clone() const;

private:
    void SetAs(_EffType type, bool reset);
};

}  // namespace Garvek

/// The stats that content leaves out are neutral for the effect's type.
template <>
struct Engine::Codec<Garvek::Effect> : PlainCodec<Garvek::Effect> {
    static void Read(Garvek::Effect& effect, const Node& node, const ReadContext& context);
};
