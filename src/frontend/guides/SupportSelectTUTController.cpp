#include "frontend/guides/SupportSelectTUTController.h"

#include <algorithm>

#include "engine/platform/Store.h"
#include "frontend/guides/Guide.h"
#include "online/ScreenParts.h"

namespace Garvek {

void SupportSelectTUTController::OnStart() { buttonNext = &ScreenParts::Part("ButtonNext"); }

void SupportSelectTUTController::OnFrame() {
    const std::string_view target = Guide::MissingItem("Selected");
    Guide::PointAtItem(*supportItemContainer, target, false);
    const bool ownsBoth =
        std::ranges::all_of(Guide::supportItemNames, [](std::string_view item) { return Saved().GetInt(item) > 0; });
    buttonNext->SetActive(target.empty() || !ownsBoth);
}

}  // namespace Garvek
