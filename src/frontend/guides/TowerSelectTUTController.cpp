/*
 * Pairs the list of towers with the row of slots by index: each frame only the box at the index of
 * the first empty slot can be pressed, so tower 0 goes to slot 0, then tower 1 to slot 1.
 */
#include "frontend/guides/TowerSelectTUTController.h"

#include "frontend/guides/Guide.h"
#include "frontend/selection/Slots.h"
#include "frontend/selection/TowerSelectController.h"

namespace Garvek {

void TowerSelectTUTController::Describe(Fields<TowerSelectTUTController>& fields) {
    fields.Add("towersContainer", &TowerSelectTUTController::towersContainer)
        .Required()
        .Add("content", &TowerSelectTUTController::content)
        .Required();
}

void TowerSelectTUTController::OnFrame() {
    // Null once no slot is empty; then no box matches and the whole list is shut.
    const SceneObject* nextSlot = Slots::Find(*towersContainer, Slots::IsEmpty);
    for (int index = 0; index < std::min(towersContainer->childCount(), content->childCount()); ++index) {
        const bool isNext = towersContainer->GetChild(index) == nextSlot;
        Guide::SetOpen(*content->GetChild(index), isNext);
        Guide::SetPointedAt(*content->GetChild(index), isNext && index < TowerSelectController::startingSlots);
    }
}

}  // namespace Garvek
