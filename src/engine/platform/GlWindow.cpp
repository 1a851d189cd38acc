/*
 * Opens a hidden SDL window with an OpenGL ES 3.0 context, for the screen or offscreen. The
 * constructor starts the video system, sets the context's attributes, then creates the window and
 * the context in that order; if either of these two fails, it undoes the steps and throws. Close
 * serves both that case and the destructor.
 */
#include "engine/platform/GlWindow.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// Left to choose, SDL falls back on its offscreen driver and leaves the player waiting for a window that never comes.
const char* DriversFor(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen) return "offscreen";
    // An empty variable counts as unset.
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void StartVideo(GlWindow::Kind kind) {
    // At normal priority, SDL_VIDEODRIVER in the environment would win over the hint, even for an
    // offscreen window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversFor(kind), SDL_HINT_OVERRIDE);
    // Without a window there is no event loop to hear of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == GlWindow::Kind::Offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open the game on ({}).", SDL_GetError()));
}

SDL_Window* CreateHiddenWindow(glm::ivec2 size, const std::string& title) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Must run before the window is created, since SDL chooses its pixel format by these attributes.
void AskForContext(GlWindow::Kind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // A desktop may shine through a window that has alpha.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kind == GlWindow::Kind::Offscreen ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

GlWindow::GlWindow(Kind kind, glm::ivec2 size, const std::string& title) {
    StartVideo(kind);
    AskForContext(kind);
    window_ = CreateHiddenWindow(size, title);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_) return;

    // Taken before Close, whose SDL calls may replace the message. Close is called by hand because
    // a constructor that throws does not run its own destructor.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(fmt::format("The game needs OpenGL ES 3.0, which is not available here ({}).", reason));
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void GlWindow::ResizeOffscreen(glm::ivec2 size) {
    if (size == PixelSize()) return;
    SDL_Window* resized = CreateHiddenWindow(size, "");
    // Moving the one context to the new window keeps its textures and buffers; the old window goes
    // after the switch.
    if (!resized || SDL_GL_MakeCurrent(resized, context_) != 0) throw std::runtime_error(SDL_GetError());
    SDL_DestroyWindow(std::exchange(window_, resized));
}

}  // namespace Engine
