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

}  // namespace Garvek
