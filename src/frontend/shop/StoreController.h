#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontend/shop/OfferTemplates.h"
#include "frontend/shop/Pager.h"
#include "level/Prelude.h"

namespace Garvek {

/// Sells support items for diamonds: a page for each running deal pack, and then the scene's page of single items.
class StoreController : public Component, public OfferTemplates {
public:
    Ref<SceneObject> Content;  ///< holds the pages
    Ref<SceneObject> SupportInformation;
    Ref<SceneObject> DealPage, StickyIcon;
    Ref<SceneObject> DealPopup1, DealPopup2, DealPopup3;  ///< by the number of items in the offer
    Ref<SceneObject> ButtonFxOn;  ///< its `btnFX` clicks for the index icons; its own clip marks a purchase

    static void Describe(Fields<StoreController>& fields);
    void OnStart() override;
    void OnFrame() override;

    void UpdateDealCountdown();

private:
    void BindPopups();
    void BindSupportItem(SceneObject& box);
    void BindNavigation();

    void FetchDeals();
    /// Brings the pages in line with the saved packs. The page in view stays in view.
    void RefreshDeals();
    void ShowDeals(std::vector<DealPackDTO> packs);
    void AddDealPage(const DealPackDTO& pack);

    void ShowOffer(const DealDTO& deal);
    void Buy(SceneObject& popup);
    void SetInventory();

    static inline const std::vector<std::string> supportItemNames{"fireball", "iceball", "nuke",   "thunder",
                                                                  "poison",   "skyhawk", "powerup"};

    std::map<std::size_t, Ref<SceneObject>> dealPopups;
    Ref<SceneObject> buttonNext, buttonMore;
    int nextCountdownUpdate = 1, nextDealsDownload = 0;  ///< seconds of the game clock
    std::vector<DealPackDTO> packs_;                     ///< those on the pages, in order
    Pager pager_;
};

}  // namespace Garvek
