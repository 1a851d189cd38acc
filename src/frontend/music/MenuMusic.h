#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Keeps the first menu music playing across scenes; a later copy removes itself.
class MenuMusic_DoNoDestroy : public Component {
public:
    void OnCreate() override;
};

/// Ends the menu music.
class MenuMusic_Stop : public Component {
public:
    void OnCreate() override;
};

}  // namespace Garvek
