#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Sets the trigger "Hit" of its object's animator whenever life is lost.
class BaseAlarm : public Component {
public:
    void OnStart() override;

private:
    void OnLifeChanged(int life);

    int lastLife_ = 0;
};

}  // namespace Garvek
