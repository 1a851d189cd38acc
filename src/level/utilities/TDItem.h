#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

/// What abilities, perks and effects have in common.
struct TDItem {
    int prefabID = -1;    ///< in its database
    int instanceID = -1;  ///< in the level
    Asset<Sprite> icon;
    std::string name = "Item";
    std::string desp = "Item's description";

    static void Describe(Fields<TDItem>& fields) {
        fields.Add("prefabID", &TDItem::prefabID)
            .Add("icon", &TDItem::icon)
            .Add("name", &TDItem::name)
            .Add("desp", &TDItem::desp);
    }

    static void Clone(const TDItem& src, TDItem& tgt) { tgt = src; }
};

}  // namespace Garvek
