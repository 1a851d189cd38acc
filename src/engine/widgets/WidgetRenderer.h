#pragma once

#include <memory>

namespace Engine {

/// Draws every canvas over the default framebuffer. It needs a current GL context for as long as it lives.
class WidgetRenderer {
public:
    WidgetRenderer();
    ~WidgetRenderer();

    void Draw(int width, int height);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace Engine
