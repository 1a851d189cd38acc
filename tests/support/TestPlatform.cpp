/*
 * Notes audible sounds down in the machine and renders offscreen when a picture is asked for.
 */
#include "support/TestPlatform.h"

#include "engine/render/WorldRenderer.h"

namespace Engine {

TestPlatform::TestPlatform(Machine& machine, const std::filesystem::path& dataFolder, Culture deviceCulture)
    : Platform(dataFolder, Store::Durability::Crash, std::move(deviceCulture)), machine_(machine) {
    mixer.Connect(this);
}

bool TestPlatform::WantsPicture() {
    if (!machine_.wantsPicture) return false;
    // Opened once and kept in the machine, so it survives a restart. The resize below follows
    // later changes of the screen's size.
    if (!machine_.surface) machine_.surface.emplace(GlWindow::Kind::Offscreen, machine_.screenSize);
    machine_.surface->ResizeOffscreen(machine_.screenSize);
    return true;
}

void TestPlatform::Present() {
    machine_.picture = WorldRenderer::ReadPixels(machine_.screenSize.x, machine_.screenSize.y);
}

void TestPlatform::Start(Voice, const Sound& sound, float volume, bool) {
    // A sound started at zero volume is not noted, even if its volume is raised later.
    if (volume > 0) machine_.sounds.push_back(sound.path);
}

}  // namespace Engine
