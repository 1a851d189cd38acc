// Photographs a scene without a window: for tower pictures, level thumbnails, video clips and previews.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Request.h"
#include "combat/abilities/AbilityManager.h"
#include "combat/units/UnitTower.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/frame/DrawList.h"
#include "engine/widgets/Canvas.h"
#include "level/paths/PathIndicator.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

// Drawing is done at the enlarged size: 1366x768 with a supersample of 2 gives 2732x1536. A YAML
// file is handed to the game as a file in memory, under the folder that decides how it is read;
// any other scene is left for the game to find by name.
TestApp::Options OptionsFor(const Request& request) {
    TestApp::Options options{.width = request.width * request.supersample,
                             .height = request.height * request.supersample,
                             .frameSeconds = 1.0 / request.framesPerSecond};
    if (request.scene.extension() != ".yaml") return options;
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // refused like a missing one.
    if (!(text << std::ifstream(request.scene).rdbuf()))
        throw std::runtime_error(fmt::format("{} cannot be read", request.scene.string()));
    const bool isLevel = request.scene.parent_path().filename() == "levels";
    options.files[(isLevel ? "levels/" : "scenes/") + request.scene.filename().string()] = text.str();
    return options;
}

// The type follows from the text, tried from narrow to wide: `3` is stored as a whole number,
// `0.5` as a float, and `1.5e3` as text because of its `e`.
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
    int frame = 0;

    // Searches the scene anew every frame, so towers and canvases that appear later are covered
    // too.
    void OnLateFrame() override {
        if (request->hideInterface) HideInterface();
        if (request->upgraded)
            for (UnitTower* tower : Scene::FindComponents<UnitTower>())
                tower->level = static_cast<int>(tower->statsList.size()) - 1;
        if (Camera* camera = Camera::Main()) Direct(*camera);
        if (Sky* sky = Sky::Current(); sky && request->transparent) sky->SetEnabled(false);
    }

private:
    static void HideInterface() {
        for (Canvas* canvas : Scene::FindComponents<Canvas>()) canvas->SetEnabled(false);
        for (PathIndicator* route : Scene::FindComponents<PathIndicator>()) route->rend->SetEnabled(false);
    }

    void Direct(Camera& camera) const {
        if (request->transparent) camera.background = Color::clear;
        if (request->cameras.empty()) return;
        // Holds the last pose when the film is longer than the move: three poses over five frames
        // give 0, 1, 2, 2, 2.
        const Pose& pose = request->cameras[std::min<std::size_t>(frame, request->cameras.size() - 1)];
        camera.transform().SetPosition(pose.position);
        camera.transform().SetRotation(pose.rotation);
    }
};

// Trails and the wakes of moving emitters grow only while they are watched, so the last two seconds are.
void RunUp(TestApp& game, const Request& request) {
    DrawList watcher;
    // Counts down, so that `left` tells how near the picture is. At 30 frames a second, 5 seconds
    // make 150 frames, of which the last 60 are watched.
    for (int left = RoundToInt(request.seconds * static_cast<float>(request.framesPerSecond)); left > 0; --left) {
        game.RunFrames();
        if (const Camera* camera = Camera::Main(); camera && left <= 2 * request.framesPerSecond)
            watcher.Gather(*camera, 1);
    }
}

// The item is added first, so that it can be found in the list even if the level did not offer it.
// Activation takes the place in that list, not the ID.
void Use(const Request::ItemUse& item) {
    if (!AbilityManager::IsEnabled()) throw std::runtime_error("items can only be used in a level");
    AbilityManager::AddAbility(item.prefabID);
    const auto& items = AbilityManager::GetAbilityList();
    const auto found = std::ranges::find(items, item.prefabID, &Ability::prefabID);
    if (found == items.end()) throw std::runtime_error(fmt::format("there is no item {}", item.prefabID));
    AbilityManager::ActivateAbility(static_cast<int>(found - items.begin()), item.target);
}

Bitmap Photograph(TestApp& game, const Request& request) {
    return game.Screenshot().Resized(request.width, request.height);
}

// Needs `request.frames` to be set. Moving `stagehand.frame` on after each picture selects the
// next camera pose. The flush brings out write errors that buffering would hide from the result.
bool Film(TestApp& game, const Request& request, Stagehand& stagehand) {
    std::ofstream film(request.output, std::ios::binary);
    for (; film && stagehand.frame < *request.frames; ++stagehand.frame) {
        const Bitmap picture = Photograph(game, request);
        film.write(reinterpret_cast<const char*>(picture.pixels.data()), std::ssize(picture.pixels));
    }
    return film.flush().good();
}

void Render(const Request& request) {
    WorldRenderer::ForceQuality(request.fine ? WorldRenderer::Quality::Fine : WorldRenderer::Quality::Fast);
    TestGame game(OptionsFor(request));
    // Saved values must be in the store before the scene opens. The clicks follow, each after a
    // second in which the scene or the previous click can take effect.
    for (const auto& [key, value] : request.saved) Save(game.store(), key, value);
    game.Open(request.scene.stem().string());
    for (const std::string& widget : request.clicks) {
        game.Run(1);
        game.Click(widget);
    }
    SceneObject& stage = CreateObject("Stagehand");
    auto& stagehand = stage.AddComponent<Stagehand>();
    stagehand.request = &request;
    // The last click may still load another scene during the second that follows, and the
    // stagehand has to survive that.
    KeepAcrossScenes(stage);
    if (!request.clicks.empty()) game.Run(1);
    RunUp(game, request);
    if (request.item) Use(*request.item);

    if (!(request.frames ? Film(game, request, stagehand) : Photograph(game, request).SavePng(request.output)))
        throw std::runtime_error(fmt::format("{} cannot be written", request.output.string()));
    // Problems are reported but do not change the exit code.
    for (const std::string& problem : game.Problems()) fmt::print(stderr, "{}\n", problem);
}

}  // namespace
}  // namespace Garvek

// `std::invalid_argument` derives from `std::exception`, so it must be caught first; it alone
// brings up the usage text. Both kinds of failure end with exit code 1.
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
