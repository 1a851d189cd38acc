#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// A window with an OpenGL ES 3.0 context, which is current for as long as it lives.
class GlWindow {
public:
    enum class Kind { OnDisplay, Offscreen };

    /// Starts hidden. Throws `std::runtime_error`, with a line for the player, without a display or a usable GL.
    GlWindow(Kind kind, glm::ivec2 size, const std::string& title = "");
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    glm::ivec2 PixelSize() const;

    /// An offscreen surface cannot change its size, so the context moves to a new one.
    void ResizeOffscreen(glm::ivec2 size);

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace Engine
