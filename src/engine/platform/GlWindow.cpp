#include "engine/platform/GlWindow.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Engine {
namespace {

constexpr int samplesOnGpu = 4;

/// SDL would fall back on its offscreen driver and leave the player waiting for a window that never comes.
void StartVideo(GlWindow::Kind kind) {
    if (kind == GlWindow::Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // Without a window there is no event loop to hear of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == GlWindow::Kind::Offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open the game on ({}).", SDL_GetError()));
}

SDL_Window* CreateHiddenWindow(glm::ivec2 size, const std::string& title) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool HasGpu() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && !Contains(name, "llvmpipe") && !Contains(name, "softpipe") && !Contains(name, "SwiftShader");
}

}  // namespace

GlWindow::GlWindow(Kind kind, glm::ivec2 size, const std::string& title) {
    StartVideo(kind);
    bool open = Open(size, title, 0);
    // Multisampling is nearly free on a GPU and ruinous without one, and only a context can tell which this is.
    if (open && kind == Kind::OnDisplay && HasGpu()) open = Open(size, title, samplesOnGpu) || Open(size, title, 0);
    if (open) return;

    const std::string reason = SDL_GetError();
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format("The game needs OpenGL ES 3.0, which is not available here ({}).", reason));
}

GlWindow::~GlWindow() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Open(glm::ivec2 size, const std::string& title, int samples) {
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_ = CreateHiddenWindow(size, title);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void GlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void GlWindow::ResizeOffscreen(glm::ivec2 size) {
    if (size == PixelSize()) return;
    SDL_Window* resized = CreateHiddenWindow(size, "");
    if (!resized || SDL_GL_MakeCurrent(resized, context_) != 0) throw std::runtime_error(SDL_GetError());
    SDL_DestroyWindow(std::exchange(window_, resized));
}

}  // namespace Engine
