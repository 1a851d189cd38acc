/*
 * Points each frame at the first item of which too few are packed, and shows Next once enough are
 * packed or an item is out of stock.
 */
#include "frontend/guides/SupportSelectTUTController.h"

#include <algorithm>

#include "engine/platform/Store.h"
#include "frontend/guides/Guide.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

// A player who could afford only one would otherwise wait for Next for ever.
bool IsToPack(std::string_view item) {
    // With 1 in stock, 1 packed is enough; with 2 or more, 2 are wanted.
    const int wanted = Saved().GetInt(item) == 1 ? 1 : Guide::wantedOfEach;
    return Saved().GetInt(std::string(item) + "Selected") < wanted;
}

}  // namespace

void SupportSelectTUTController::OnStart() { buttonNext = &ScreenParts::Part("ButtonNext"); }

void SupportSelectTUTController::OnFrame() {
    const std::string_view target = Guide::MissingItem(IsToPack);
    Guide::PointAtItem(*supportItemContainer, target, false);
    // An item with a stock of 0 cannot be packed, so waiting for it would keep Next hidden.
    const bool ownsBoth =
        std::ranges::all_of(Guide::supportItemNames, [](std::string_view item) { return Saved().GetInt(item) > 0; });
    buttonNext->SetActive(target.empty() || !ownsBoth);
}

}  // namespace Garvek
