/*
 * Keeps the support items and their resource's icon in one asset that loads at first use. The
 * getters go through Loaded(), so a missing asset reads as an empty list, and labels follow the
 * list's order.
 */
#pragma once

#include "combat/abilities/Ability.h"
#include "combat/databases/Database.h"

namespace Garvek {

/// Every support item.
class Ability_DB : public TemplateDatabase<Ability_DB, const Ability> {
public:
    static constexpr auto path = "DB/AbilityDB";

    Asset<Sprite> rscIcon;  ///< of the ability resource
    std::vector<Ability> abilityList;

    static void Describe(Fields<Ability_DB>& fields);

    static const std::vector<Ability>& GetList() { return Loaded().abilityList; }
    static Asset<Sprite> GetRscIcon() { return Loaded().rscIcon; }
    static void SetRscIcon(Asset<Sprite> icon) { Loaded().rscIcon = std::move(icon); }
    void UpdateLabel() { label = Labels(abilityList, &TDItem::name); }
};

}  // namespace Garvek
