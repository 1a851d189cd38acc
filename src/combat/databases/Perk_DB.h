#pragma once

#include "combat/databases/Database.h"
#include "combat/perks/Perk.h"

namespace Garvek {

/// Every perk.
class Perk_DB : public TemplateDatabase<Perk_DB, const Perk> {
public:
    static constexpr auto path = "DB/PerkDB";

    Asset<Sprite> rscIcon;  ///< of the perk points
    std::vector<Perk> perkList;

    static void Describe(Fields<Perk_DB>& fields);

    static const std::vector<Perk>& GetList() { return Loaded().perkList; }
    static Asset<Sprite> GetRscIcon() { return Loaded().rscIcon; }
    static void SetRscIcon(Asset<Sprite> icon) { Loaded().rscIcon = std::move(icon); }
    void UpdateLabel() { label = Labels(perkList, &TDItem::name); }
};

/// The ids of the perks that a level may offer.
inline constexpr Table<int> perks{"the prefabID of a perk in content/DB/PerkDB.yaml",
                                  [](const int& id) { return Perk_DB::GetPrefab(id) != nullptr; }};

}  // namespace Garvek
