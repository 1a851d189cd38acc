#pragma once

#include "level/Prelude.h"

namespace Garvek {

/// Pulses its object's scale, on the real clock.
class UI_AnimateScale : public Component {
public:
    float magnitude = 0.5f;
    float value = 0;  ///< the current growth
    Vec3 defaultScale{1};

    static void Describe(Fields<UI_AnimateScale>& fields) { fields.Add("magnitude", &UI_AnimateScale::magnitude); }
    void OnStart() override { defaultScale = transform().localScale(); }

    void OnFrame() override {
        value = magnitude * static_cast<float>(0.5 + 0.5 * std::sin(10 * Time::RealNow()));
        transform().SetLocalScale(defaultScale + value);
    }
};

}  // namespace Garvek
