#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Moves the reminder to come back five days ahead whenever its scene starts.
class Notifications : public Component {
public:
    void OnStart() override;
};

}  // namespace Garvek
