#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "level/Prelude.h"

namespace Garvek {

/// Fades its object from `max` towards `min` over one second, and starts again `frequency` times a second.
class UI_Flashing : public Component {
public:
    bool inverse = false;
    float min = 0, max = 1;
    float frequency = 1;
    float counter = 0;
    Ref<CanvasGroup> canvasG;

    static void Describe(Fields<UI_Flashing>& fields);
    void OnCreate() override { canvasG = &object().GetOrAddComponent<CanvasGroup>(); }
    void OnFrame() override;
};

}  // namespace Garvek
