#pragma once

#include "frontend/shop/DealPacks.h"
#include "level/Prelude.h"

namespace Garvek {

/// Fetches the deal packs ahead of the shop, so that it opens with them.
class DealsController : public Component {
public:
    static void Describe(Fields<DealsController>& fields) {
        fields.Action("LoadDealsJson", &DealsController::LoadDealsJson);
    }
    void OnStart() override { LoadDealsJson(); }

    void LoadDealsJson() { DealPacks::Fetch(); }
};

}  // namespace Garvek
