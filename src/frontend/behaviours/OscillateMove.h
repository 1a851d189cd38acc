#pragma once

#include "frontend/behaviours/Axis.h"
#include "level/Prelude.h"

namespace Garvek {

/// Swings its object to and fro along an axis of its parent.
class OscillateMove : public Component {
public:
    Axis axis = Axis::X;
    float speed = 5;  ///< radians a second
    float magnitude = 0.5f;

    static void Describe(Fields<OscillateMove>& fields);
    void OnStart() override { startingPos = transform().localPosition(); }
    void OnFrame() override;

private:
    Vec3 startingPos{0};
};

}  // namespace Garvek
