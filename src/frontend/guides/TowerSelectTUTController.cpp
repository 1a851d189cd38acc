#include "frontend/guides/TowerSelectTUTController.h"

#include "frontend/guides/Guide.h"
#include "frontend/selection/Slots.h"

namespace Garvek {

constexpr int guidedChoices = 3;

void TowerSelectTUTController::Describe(Fields<TowerSelectTUTController>& fields) {
    using Self = TowerSelectTUTController;
    fields.Add("towersContainer", &Self::towersContainer).Add("content", &Self::content);
}

void TowerSelectTUTController::OnFrame() {
    const SceneObject* nextSlot = Slots::Find(*towersContainer, Slots::IsEmpty);
    for (int index = 0; index < std::min(towersContainer->childCount(), content->childCount()); ++index) {
        const bool isNext = towersContainer->GetChild(index) == nextSlot;
        Guide::SetOpen(*content->GetChild(index), isNext);
        Guide::SetPointedAt(*content->GetChild(index), isNext && index < guidedChoices);
    }
}

}  // namespace Garvek
