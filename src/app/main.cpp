/*
 * Starts the game and runs its frames until the player quits or an exception ends it. Play checks
 * the content and loads the settings before it opens a window, then registers the components
 * before the first scene is loaded. Its errors leave as exceptions, which main prints and turns
 * into a failing exit code.
 */
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/scene/Scene.h"
#include "online/Settings.h"

namespace {

using namespace Engine;

void Play() {
    const std::filesystem::path content = Desktop::ProgramFolder() / "content";
    if (!std::filesystem::is_directory(content))
        throw std::runtime_error(
            fmt::format("The game's content is missing: there is no folder {}.", content.string()));
    // The assignment fills the shared settings, and the reference is to those, not to a copy.
    const Garvek::Settings& settings = Garvek::Settings::Current() =
        Garvek::Settings::Load(Desktop::ProgramFolder() / "settings.yaml");

    WindowPlatform platform({.title = "ZORVANE: Kestrix",
                             .iconFile = content / "sprites/brand/Emblem.svg",
                             .dataFolder = WindowPlatform::DataFolderOf("Zorvane", "Kestrix")});
    Application application(platform, {.contentFolders = {content}, .seed = std::random_device()()});
    Garvek::RegisterGame();

    Scene::Load(settings.FIRST_SCENE);
    // A frame of no length comes between the request for the scene and the check of its name.
    application.RunFrame(0);
    if (Scene::Name().empty())
        throw std::runtime_error(fmt::format("The first scene, {}, cannot be opened.", settings.FIRST_SCENE));
    while (!platform.quitRequested()) {
        application.RunFrame(platform.AwaitNextFrame());
        if (const std::string why = Garvek::WhyTheGameCannotGoOn(); !why.empty()) throw std::runtime_error(why);
    }
}

}  // namespace

int main() {
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
