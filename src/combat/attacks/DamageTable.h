#pragma once

#include <string>
#include <vector>

#include "level/Prelude.h"

namespace Garvek {

struct DAType {
    std::string name;

    static void Describe(Fields<DAType>& fields);
};

struct ArmorType : DAType {
    std::vector<float> modifiers;  ///< one factor per damage type

    static void Describe(Fields<ArmorType>& fields);
};

struct DamageType : DAType {};

/// How much of each type of damage gets through each type of armour. Loaded at the first lookup of the run.
class DamageTable {
public:
    /// A negative id counts as 0, and a pair that the table lacks gives 1.
    static float GetModifier(int armorID, int dmgID);
    static const std::vector<ArmorType>& GetAllArmorType();
    static const std::vector<DamageType>& GetAllDamageType();
};

}  // namespace Garvek
