#include "engine/platform/WindowPlatform.h"

#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/core/Time.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Driver.h"

namespace Engine {
namespace {

constexpr glm::ivec2 usualSize{1366, 768}, smallestSize{640, 360};
constexpr int iconPixels = 128;
constexpr int usualFramesPerSecond = 60, minimisedFramesPerSecond = 20;
constexpr int restingFramesPerSecond = 15;
constexpr std::chrono::seconds timeToRest{5};

/// Grows the window on a large display, where the usual size would be a stamp, and shrinks it to fit a small one.
void FitToDisplay(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    const Vec2 room = Vec2(usable.w, usable.h) / Vec2(usualSize);
    const float largest = std::min(room.x, room.y);
    const glm::ivec2 size = Vec2(usualSize) * std::max(std::min(1.f, largest), 0.8f * largest);
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file.c_str(), "rb"));
    if (!source) return;
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_LoadSizedSVG_RW(source.get(), iconPixels, iconPixels));
    SDL_SetWindowIcon(window, icon.get());
}

/// A running world or a film, which the player may watch without touching anything. A film that loops is a backdrop.
bool ShowsAction() {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const VideoPlayer* film = camera->GetComponent<VideoPlayer>();
    return film ? !film->loop : Time::Scale() > 0;
}

}  // namespace

std::filesystem::path WindowPlatform::DataFolderOf(const std::string& organisation, const std::string& program) {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath(organisation.c_str(), program.c_str()));
    if (!folder) throw std::runtime_error(fmt::format("There is no folder to save the game in ({}).", SDL_GetError()));
    return folder.get();
}

WindowPlatform::WindowPlatform(const Options& options)
    : Platform(options.dataFolder, Store::Durability::PowerCut, Culture()),
      window_(GlWindow::Kind::OnDisplay, usualSize, options.title),
      soundDevice_(SoundDevice::Open()),
      notificationService_(options.title, options.iconFile),
      drawsInSoftware_(Gl::DrawsInSoftware()) {
    mixer.Connect(soundDevice_.get());
    // The first finger drives the pointer as it is; SDL's imitations would make every tap count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);

    SetIcon(window_.handle(), options.iconFile);
    SDL_SetWindowMinimumSize(window_.handle(), smallestSize.x, smallestSize.y);
    FitToDisplay(window_.handle());
    SDL_ShowWindow(window_.handle());
    screenSize_ = window_.PixelSize();
}

double WindowPlatform::AwaitNextFrame() {
    using Seconds = std::chrono::duration<double>;
    if (MayRest()) {
        // An event ends the wait, so the player never feels the slow pace.
        const Seconds left = frameStart_ + Seconds(1. / restingFramesPerSecond) - std::chrono::steady_clock::now();
        SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(1000 * left.count())));
    }
    // A little under a refresh, so that the display sets the pace wherever presenting waits for it.
    std::this_thread::sleep_until(frameStart_ + Seconds(0.95 / FramesPerSecond()));
    const auto lastStart = std::exchange(frameStart_, std::chrono::steady_clock::now());
    return Seconds(frameStart_ - lastStart).count();
}

int WindowPlatform::FramesPerSecond() {
    if (!WantsPicture()) return minimisedFramesPerSecond;
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.handle()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualFramesPerSecond;
}

// Without a GPU every picture costs processor time, so a menu or a paused level that is left alone gets fewer.
bool WindowPlatform::MayRest() const {
    return drawsInSoftware_ && frameStart_ - lastEvent_ > timeToRest && !ShowsAction();
}

void WindowPlatform::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        lastEvent_ = frameStart_;
        if (event.type == SDL_QUIT) quitRequested_ = true;
        PostAsInput(event, window_, input);
    }
    if (WantsPicture()) screenSize_ = window_.PixelSize();
}

bool WindowPlatform::WantsPicture() {
    return !(SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void WindowPlatform::Present() { SDL_GL_SwapWindow(window_.handle()); }

DateTime WindowPlatform::Now() const {
    return std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now());
}

void WindowPlatform::SetTyping(bool typing) {
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void WindowPlatform::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(fmt::format("Nothing was copied: {}", SDL_GetError()));
}

std::string WindowPlatform::ClipboardText() {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void WindowPlatform::OpenBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(fmt::format("No browser opened: {}", SDL_GetError()));
}

void WindowPlatform::Show(const Notification& notification) {
    notificationService_.Show(notification, notifications.ImportanceOf(notification));
}

}  // namespace Engine
