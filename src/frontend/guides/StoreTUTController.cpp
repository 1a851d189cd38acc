#include "frontend/guides/StoreTUTController.h"

#include "frontend/guides/Guide.h"
#include "level/state/SavedKey.h"
#include "online/ScreenParts.h"

namespace Garvek {

constexpr int cheapestPrice = 7;

void StoreTUTController::OnStart() {
    buttonNext = &ScreenParts::Part("ButtonNext");
    supportItemContainer = &ScreenParts::Part("SupportItemsContainer");
}

void StoreTUTController::OnFrame() {
    const std::string_view target = Guide::MissingItem();
    Guide::PointAtItem(*supportItemContainer, target, true);
    if (target.empty() || Saved().GetInt(SavedKey::diamond) < cheapestPrice) buttonNext->SetActive(true);
}

}  // namespace Garvek
