#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Rect.h"
#include "level/Prelude.h"

namespace Garvek {

/// The base of every in-level panel: a canvas group that starts transparent and fades on the real clock.
class UIScreen : public Component {
public:
    static constexpr float fadeSeconds = 0.25f;

    Ref<Rect> rectT;
    Ref<CanvasGroup> canvasGroup;

    void OnCreate() override;

    virtual void _Show(float duration = fadeSeconds);
    virtual void _Hide(float duration = fadeSeconds);
    void _Show(bool instant, float duration);
    void _Hide(bool instant, float duration);

protected:
    void SetTakesInput(bool takesInput);

private:
    void Fade(bool in, bool instant, float duration);

    RoutineHandle fade_;
};

}  // namespace Garvek
