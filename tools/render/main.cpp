// Photographs a scene without a window: for tower pictures, level thumbnails, video clips and previews.
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Request.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/frame/DrawList.h"
#include "engine/widgets/Canvas.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

TestApp::Options OptionsFor(const Request& request) {
    TestApp::Options options{.width = request.width * request.supersample,
                             .height = request.height * request.supersample,
                             .frameSeconds = 1.0 / request.framesPerSecond};
    if (request.scene.extension() != ".yaml") return options;
    std::ostringstream text;
    if (!(text << std::ifstream(request.scene).rdbuf()))
        throw std::runtime_error(fmt::format("{} cannot be read", request.scene.string()));
    const bool isLevel = request.scene.parent_path().filename() == "levels";
    options.files[(isLevel ? "levels/" : "scenes/") + request.scene.filename().string()] = text.str();
    return options;
}

void Save(Store& store, const std::string& key, const std::string& value) {
    if (const auto whole = ParseInt(value))
        store.SetInt(key, *whole);
    else if (Contains(value, ".") && value.find_first_not_of("-.0123456789") == std::string::npos)
        store.SetFloat(key, std::stof(value));
    else
        store.SetString(key, value);
}

/// Sets the request's wishes over the scene's, as the last thing before each picture.
class Stagehand : public Component {
public:
    const Request* request = nullptr;

    void OnLateFrame() override {
        if (request->hideInterface)
            for (Canvas* canvas : Scene::FindComponents<Canvas>()) canvas->SetEnabled(false);
        Camera* camera = Camera::Main();
        if (camera && request->camera) {
            camera->transform().SetPosition(request->camera->position);
            camera->transform().SetRotation(request->camera->rotation);
        }
        if (camera && request->transparent) camera->background = Color::clear;
        if (Sky* sky = Sky::Current(); sky && request->transparent) sky->SetEnabled(false);
    }
};

// Trails and the wakes of moving emitters grow only while they are watched, so the last two seconds are.
void RunUp(TestApp& game, const Request& request) {
    DrawList watcher;
    for (int left = RoundToInt(request.seconds * static_cast<float>(request.framesPerSecond)); left > 0; --left) {
        game.RunFrames();
        if (const Camera* camera = Camera::Main(); camera && left <= 2 * request.framesPerSecond)
            watcher.Gather(*camera, 1);
    }
}

void Shoot(TestApp& game, const Request& request, const std::filesystem::path& file) {
    if (!game.Screenshot().Resized(request.width, request.height).SavePng(file))
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
}

void Render(const Request& request) {
    WorldRenderer::ForceQuality(request.fine ? WorldRenderer::Quality::Fine : WorldRenderer::Quality::Fast);
    TestGame game(OptionsFor(request));
    for (const auto& [key, value] : request.saved) Save(game.store(), key, value);
    game.Open(request.scene.stem().string());
    for (const std::string& widget : request.clicks) {
        game.Run(1);
        game.Click(widget);
    }
    SceneObject& stage = CreateObject("Stagehand");
    stage.AddComponent<Stagehand>().request = &request;
    KeepAcrossScenes(stage);
    if (!request.clicks.empty()) game.Run(1);
    RunUp(game, request);

    if (!request.frames) Shoot(game, request, request.output);
    const std::string stem = (request.output.parent_path() / request.output.stem()).string();
    for (int frame = 1; frame <= request.frames.value_or(0); ++frame)
        Shoot(game, request, fmt::format("{}{:04}.png", stem, frame));
    for (const std::string& problem : game.Problems()) fmt::print(stderr, "{}\n", problem);
}

}  // namespace
}  // namespace Garvek

int main(int count, char** arguments) {
    try {
        Garvek::Render(Garvek::Request::Parse(std::vector<std::string>(arguments + 1, arguments + count)));
        return 0;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), Garvek::Request::usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
