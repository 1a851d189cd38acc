#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Has the player take the towers in list order, one for each slot.
class TowerSelectTUTController : public Component {
public:
    Ref<SceneObject> towersContainer;  ///< the row of slots
    Ref<SceneObject> content;          ///< the list of towers

    static void Describe(Fields<TowerSelectTUTController>& fields);
    void OnFrame() override;
};

}  // namespace Garvek
