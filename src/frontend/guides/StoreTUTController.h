#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Has the player buy two of each item that the tutorial level uses.
class StoreTUTController : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> buttonNext, supportItemContainer;
};

}  // namespace Garvek
