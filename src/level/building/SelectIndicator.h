#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Turns a marker's particles to the marker's heading whenever it is shown.
class SelectIndicator : public Component {
public:
    void OnEnable() override;
};

}  // namespace Garvek
