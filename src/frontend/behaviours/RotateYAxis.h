#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Spins its object about the world's up axis.
class RotateYAxis : public Component {
public:
    float speed = 5;  ///< in 35 degrees a second

    static void Describe(Fields<RotateYAxis>& fields) { fields.Add("speed", &RotateYAxis::speed); }
    void OnFrame() override { transform().Rotate(upAxis, speed * Time::Delta() * 35); }
};

}  // namespace Garvek
