#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Painter;
struct Box;

/// Something drawn in its object's rectangle while enabled.
class Graphic : public Component {
public:
    Color color;
    bool blocksPointer = true;

    static void Describe(Fields<Graphic>& fields);
    void OnCreate() override;

    /// Fades a factor on the colour's alpha, on the real clock.
    void FadeAlpha(float to, float seconds);
    /// That factor, as of now.
    float fade() const;

    // The room that it asks of a rectangle which fits its content.
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;

    virtual void Draw(Painter& painter, const Box& box) const = 0;

protected:
    void ContentChanged();

private:
    float fadeFrom_ = 1, fadeTo_ = 1, fadeSeconds_ = 0;
    double fadeStart_ = 0;
};

}  // namespace Engine
