#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Has the player take two of each item that the tutorial level uses.
class SupportSelectTUTController : public Component {
public:
    Ref<SceneObject> supportItemContainer;

    static void Describe(Fields<SupportSelectTUTController>& fields) {
        fields.Add("supportItemContainer", &SupportSelectTUTController::supportItemContainer);
    }
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> buttonNext;
};

}  // namespace Garvek
