/*
 * Steers purchases frame by frame: the first item short of its wanted stock is pointed at, and
 * Next appears once none is short or the diamonds no longer cover the cheapest price.
 */
#include "frontend/guides/StoreTUTController.h"

#include "frontend/guides/Guide.h"
#include "level/state/SavedKey.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

constexpr int cheapestPrice = 7;

bool IsToBuy(std::string_view item) { return Saved().GetInt(item) < Guide::wantedOfEach; }

}  // namespace

void StoreTUTController::OnStart() {
    buttonNext = &ScreenParts::Part("ButtonNext");
    supportItemContainer = &ScreenParts::Part("SupportItemsContainer");
}

void StoreTUTController::OnFrame() {
    const std::string_view target = Guide::MissingItem(IsToBuy);
    Guide::PointAtItem(*supportItemContainer, target, true);
    // Only ever switched on here, so a later frame does not take the button away again.
    if (target.empty() || Saved().GetInt(SavedKey::diamond) < cheapestPrice) buttonNext->SetActive(true);
}

}  // namespace Garvek
