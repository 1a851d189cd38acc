/*
 * Sets up the state and component types of a run, then drives each frame in a fixed order: game
 * code and physics first, then layout, drawing, destruction and scene loading. The constructor
 * resets time and seeds the random generators before any frame runs, and the destructor takes the
 * world down before it clears the run state.
 */
#include "engine/Application.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRenderer.h"
#include "engine/widgets/Widgets.h"

namespace Engine {

struct Application::Systems {
    // Made for the first picture, since most tests never draw one.
    std::optional<WorldRenderer> worldRenderer;
    std::optional<WidgetRenderer> widgetRenderer;
    // Declared last, so it is destroyed first, before the renderers.
    World world;
};

Application::Application(Platform& platform, const Options& options)
    : platform_(platform), systems_(std::make_unique<Systems>()) {
    Time::Reset();
    Random::Game() = Random(options.seed);
    // Inverting the seed gives the visuals a seed apart from the game's, while one option still
    // fixes both.
    Random::Visual() = Random(~options.seed);
    Content::SetFolders(options.contentFolders);

    RegisterComponent<Animator>("Animator");
    RegisterPhysicsComponents();
    RegisterPlatformComponents();
    RegisterRenderComponents();
    RegisterWidgetComponents();
}

Application::~Application() {
    systems_.reset();
    Saved().Flush();
    ResetRunState();
}

void Application::RunFrame(double realSeconds) {
    World& world = systems_->world;
    Time::BeginFrame(realSeconds);
    platform_.BeginFrame(realSeconds);

    world.RunStarts();
    // A frame may hold no fixed step or several.
    while (Time::NextFixedStep()) {
        world.RunFixedStep();
        Physics::Step(Time::Delta());
    }
    Widgets::DispatchEvents();
    world.RunFrame();
    world.routines().ResumeDue();
    world.RunLateFrame();
    Widgets::UpdateLayout();
    if (platform_.WantsPicture()) Draw();

    world.routines().ResumeAtEndOfFrame();
    // Objects go only after the drawing and the end-of-frame routines, which can still use them.
    world.RunDestruction();
    Saved().Flush();
    // A new scene has missed this frame's layout, so it gets one now.
    if (world.RunSceneLoad()) Widgets::UpdateLayout();
}

void Application::Draw() {
    if (!systems_->worldRenderer) {
        systems_->worldRenderer.emplace();
        systems_->widgetRenderer.emplace();
    }
    systems_->worldRenderer->Draw(Screen::Width(), Screen::Height());
    systems_->widgetRenderer->Draw(Screen::Width(), Screen::Height());
    platform_.Present();
}

}  // namespace Engine
