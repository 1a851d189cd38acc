#pragma once

#include "engine/audio/Sound.h"
#include "engine/widgets/PointerHandler.h"
#include "ui/items/Callback.h"

namespace Garvek {

/// Turns the pointer events on an item into calls of four callbacks, any of which may be empty.
class UIItemCallback : public Component, public PointerHandler {
public:
    // Content may set these three, but nothing plays them.
    bool useCustomClip = false;
    Asset<Sound> enterClip, downClip;

    Callback enterCB, exitCB;
    CallbackInputDependent downCB, upCB;

    static void Describe(Fields<UIItemCallback>& fields);
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace Garvek
