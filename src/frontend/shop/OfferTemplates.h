#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"
#include "online/wire/DealPackDTO.h"

namespace Garvek {

/// What the shop makes the tiles of its offers, and the rows of their popups, from.
class OfferTemplates {
public:
    Ref<SceneObject> PackMulti2x, PackMulti3x;
    Ref<SceneObject> FireBall, IceBall, Nuke, Poison, Thunder, SkyHawk, PowerUp;  ///< the tiles of single items
    Ref<SceneObject> DealPopupFireBall, DealPopupIceBall, DealPopupNuke, DealPopupPoison, DealPopupThunder,
        DealPopupSkyHawk, DealPopupPowerUp;
    Asset<Sprite> FireBallIcon, IceBallIcon, NukeIcon, PoisonIcon, ThunderIcon, SkyHawkIcon, PowerUpIcon;

    static void Describe(Fields<OfferTemplates>& fields);

protected:
    /// Once the fields are read, and before anything below.
    void IndexTemplates();

    /// One to three known items, and at least one of each. A price out of range never gets past the JSON reader.
    bool CanSell(const DealDTO& deal) const;
    SceneObject& AddTile(const DealDTO& deal, SceneObject& parent) const;
    SceneObject& AddRow(const ItemDTO& item, bool showName, SceneObject& parent) const;

private:
    // By stock key.
    std::map<std::string, Ref<SceneObject>> singleSupports, dealItemPopups;
    std::map<std::string, Asset<Sprite>> icons;
};

}  // namespace Garvek
