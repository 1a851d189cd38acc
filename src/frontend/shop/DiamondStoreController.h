#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Shows the diamond balance, and returns to the scene that asked for it.
class DiamondStoreController : public Component {
public:
    static void Describe(Fields<DiamondStoreController>& fields);

    void OnCreate() override;
};

}  // namespace Garvek
