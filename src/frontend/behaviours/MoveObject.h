#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Moves its object forward and up, a unit a second each.
class MoveObject : public Component {
public:
    void OnFrame() override { transform().Translate((transform().forward() + upAxis) * Time::Delta()); }
};

}  // namespace Garvek
