/*
 * Builds the shop's offer tiles and popup rows by copying template objects and filling in their
 * labels and icons. One table ties the fields of each support item together: Describe registers
 * them from it, and IndexTemplates files their loaded values in maps by lower-case name. CanSell
 * checks a deal against those maps first, because AddTile and AddRow look names up with at(),
 * which throws on an unknown key.
 */
#include "frontend/shop/OfferTemplates.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/abilities/Ability.h"
#include "engine/core/Text.h"
#include "frontend/SupportItems.h"
#include "online/RecordHolders.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

namespace {

using Self = OfferTemplates;

// Pairs a field's name with a pointer to the member, so that one table entry serves both to
// register the field and to read it from an instance.
template <class Value>
struct NamedField {
    const char* name;
    Value Self::*member;
};

/// The three fields of one support item. Its stock key is the tile's name in lower case.
struct ItemFields {
    NamedField<Ref<SceneObject>> tile, row;
    NamedField<Asset<Sprite>> icon;
};

// A further support item needs its three members in the class and an entry here; registering and
// indexing then follow from the loops.
constexpr ItemFields itemFields[] = {
    {{"FireBall", &Self::FireBall},
     {"DealPopupFireBall", &Self::DealPopupFireBall},
     {"FireBallIcon", &Self::FireBallIcon}},
    {{"IceBall", &Self::IceBall}, {"DealPopupIceBall", &Self::DealPopupIceBall}, {"IceBallIcon", &Self::IceBallIcon}},
    {{"Nuke", &Self::Nuke}, {"DealPopupNuke", &Self::DealPopupNuke}, {"NukeIcon", &Self::NukeIcon}},
    {{"Poison", &Self::Poison}, {"DealPopupPoison", &Self::DealPopupPoison}, {"PoisonIcon", &Self::PoisonIcon}},
    {{"Thunder", &Self::Thunder}, {"DealPopupThunder", &Self::DealPopupThunder}, {"ThunderIcon", &Self::ThunderIcon}},
    {{"SkyHawk", &Self::SkyHawk}, {"DealPopupSkyHawk", &Self::DealPopupSkyHawk}, {"SkyHawkIcon", &Self::SkyHawkIcon}},
    {{"PowerUp", &Self::PowerUp}, {"DealPopupPowerUp", &Self::DealPopupPowerUp}, {"PowerUpIcon", &Self::PowerUpIcon}},
};

// Matches the largest pack template, which has places for three items.
constexpr std::size_t mostItems = 3;

void ShowQuantity(SceneObject& label, const ItemDTO& item) { SetText(label, fmt::format("+{}", item.qty)); }

void ShowSaving(SceneObject& view, int saving) {
    // The badge is hidden for a saving of zero or less, though its number is still written.
    Part(view, "SaveRoundContent").SetActive(saving > 0);
    SetNumber(Part(view, "SaveAmount"), saving);
}

}  // namespace

void OfferTemplates::Describe(Fields<OfferTemplates>& fields) {
    fields.Add("PackMulti2x", &Self::PackMulti2x).Required().Add("PackMulti3x", &Self::PackMulti3x).Required();
    for (const auto& [tile, row, icon] : itemFields)
        fields.Add(tile.name, tile.member).Required().Add(row.name, row.member).Required().Add(icon.name, icon.member);
}

void OfferTemplates::IndexTemplates() {
    for (const auto& [tile, row, icon] : itemFields) {
        const std::string key = ToLower(tile.name);
        // Copies what the member holds at this moment, so the fields must be filled beforehand.
        // The tile name "FireBall" gives the key "fireball".
        singleSupports[key] = this->*tile.member;
        dealItemPopups[key] = this->*row.member;
        icons[key] = this->*icon.member;
    }
}

bool OfferTemplates::CanSell(const DealDTO& deal) const {
    const auto isKnown = [this](const std::string& name) { return singleSupports.contains(ToLower(name)); };
    const auto isSound = [&](const ItemDTO& item) { return isKnown(item.name) && item.qty > 0; };
    if (deal.items.empty() || deal.items.size() > mostItems) return false;
    // A single item's tile is chosen by the deal's name, so that name must be known too, while a
    // pack's name is only a title. A deal "Starter" with just a Nuke is refused, but with a Nuke
    // and a Poison it passes.
    return std::ranges::all_of(deal.items, isSound) && (deal.items.size() > 1 || isKnown(deal.name));
}

SceneObject& OfferTemplates::AddTile(const DealDTO& deal, SceneObject& parent) const {
    const bool single = deal.items.size() == 1;
    // Has a meaning only for two or three items; a single item takes its own tile below.
    const auto& pack = deal.items.size() == 2 ? PackMulti2x : PackMulti3x;
    SceneObject& tile = Instantiate(single ? *singleSupports.at(ToLower(deal.name)) : *pack, &parent);
    if (single) {
        ShowQuantity(Part(tile, "QtyAmount"), deal.items[0]);
    } else {
        SetText(Part(tile, "PackTitle"), deal.name);
        for (int place = 0; const ItemDTO& item : deal.items) {
            // The place is raised before use, so the parts count from 1: the first item fills
            // QtyAmount_1 and then AbilityIcon_1.
            ShowQuantity(Part(tile, fmt::format("QtyAmount_{}", ++place)), item);
            SetSprite(Part(tile, fmt::format("AbilityIcon_{}", place)), icons.at(ToLower(item.name)));
        }
    }
    // The tile carries its deal with it, so the offer can be read back from the tile.
    tile.AddComponent<Deal>().deal = deal;
    SetNumber(Part(tile, "PriceAmount"), deal.price);
    ShowSaving(tile, deal.save);
    return tile;
}

SceneObject& OfferTemplates::AddRow(const ItemDTO& item, bool showName, SceneObject& parent) const {
    SceneObject& row = Instantiate(*dealItemPopups.at(ToLower(item.name)), &parent);
    ShowQuantity(Part(row, "QtyAmount"), item);
    ShowSaving(row, item.save);
    Part(row, "AbilityName").SetActive(showName);
    // Without a matching ability, the row keeps the description text of its template.
    if (const Ability* ability = SupportItems::Find(item.name)) SetText(Part(row, "AbilityDescription"), ability->desp);
    return row;
}

}  // namespace Garvek
