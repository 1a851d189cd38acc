#pragma once

#include "combat/databases/Database.h"
#include "combat/effects/Effect.h"

namespace Garvek {

/// Every effect that an attack can carry.
class Effect_DB : public TemplateDatabase<Effect_DB, const Effect> {
public:
    static constexpr auto path = "DB/EffectDB";

    std::vector<Effect> effectList;

    static void Describe(Fields<Effect_DB>& fields);

    static const std::vector<Effect>& GetList() { return Loaded().effectList; }
    void UpdateLabel() { label = Labels(effectList, &TDItem::name); }
};

/// The ids that an attack may carry.
inline constexpr Table<int> effects{"the prefabID of an effect in content/DB/EffectDB.yaml",
                                    [](const int& id) { return Effect_DB::GetPrefab(id) != nullptr; }};

}  // namespace Garvek
