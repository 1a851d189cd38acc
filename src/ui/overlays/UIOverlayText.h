#pragma once

#include <string>

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "ui/overlays/OverlayPool.h"

namespace Garvek {

/// One short text that rises from a place in the world and fades, on the game clock.
class UITextOverlayItem : public Component {
public:
    using Part = Label;
    static constexpr bool partBelow = true;

    Vec3 targetPos{0};
    float duration = 0;  ///< seconds left
    Ref<Label> label;
    Ref<CanvasGroup> canvasG;

    void Init();
    void OnLateFrame() override;
    void Show(const std::string& msg, Vec3 pos);
};

/// Shows the floating texts of damage and healing, in a level that asks for them.
class UIOverlayText : public OverlayPool<UITextOverlayItem> {
public:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Show(const std::string& msg, Vec3 pos) { TakeFree().Show(msg, pos); }
};

}  // namespace Garvek
