#pragma once

#include "combat/databases/Database.h"
#include "level/resources/RscItem.h"

namespace Garvek {

/// The resource types: coins, then score.
class Rsc_DB : public Database<Rsc_DB> {
public:
    static constexpr auto path = "DB/RscDB";
    static constexpr bool byPlace = true;
    /// Balances are kept by position: coins, then score.
    static constexpr int leastCount = 2;

    std::vector<RscItem> rscList;
    std::vector<std::string> rsclb;

    static void Describe(Fields<Rsc_DB>& fields);

    static const std::vector<RscItem>& GetList() { return Loaded().rscList; }
    static int GetCount() { return static_cast<int>(GetList().size()); }
    // Out of range, these give nothing.
    static const RscItem* GetItem(int index) { return index >= 0 && index < GetCount() ? &GetList()[index] : nullptr; }
    static std::string GetName(int idx) { return GetItem(idx) ? GetItem(idx)->name : ""; }
    static Asset<Sprite> GetIcon(int idx) { return GetItem(idx) ? GetItem(idx)->icon : nullptr; }
    void UpdateLabel() { rsclb = Labels(rscList, &RscItem::name); }
    void Verify(const Node& node) const;
};

/// A list with one entry for each resource type. Unknown while the database is faulty, which says so itself.
inline constexpr Tally resourceTypes{"the resource types of content/DB/RscDB.yaml", [] {
                                         const int count = Rsc_DB::GetCount();
                                         return count >= Rsc_DB::leastCount ? count : -1;
                                     }};

}  // namespace Garvek
