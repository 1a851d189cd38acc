/*
 * Holds the one current platform, through which the engine's free functions reach input, storage
 * and notifications, and runs the steps that start a frame.
 */
#include "engine/platform/Platform.h"

#include <cassert>

#include "engine/audio/AudioSource.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/VideoPlayer.h"

namespace Engine {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform(const std::filesystem::path& dataFolder, Store::Durability durability, Culture deviceCulture)
    : store(dataFolder, durability), culture(std::move(deviceCulture)) {
    assert(!current && "one platform exists at a time");
    // Set only once the members are built, so if the store throws, no platform is current.
    current = this;
}

Platform::~Platform() { current = nullptr; }

Platform& Platform::Current() {
    assert(current && "no platform is open");
    return *current;
}

void Platform::BeginFrame(double realSeconds) {
    // Polling comes first, so that events posted now can still enter this frame.
    PollEvents();
    input.BeginFrame();
    mixer.Advance(realSeconds);
    HttpRequest::AdvanceAll();
    ShowDueNotifications();
}

void Platform::ShowDueNotifications() {
    // `TakeDue` has already updated the schedule and returned copies, so `Show` may add
    // notifications without disturbing this loop.
    for (const Notification& due : notifications.TakeDue(Now())) Show(due);
}

Store& Saved() { return Platform::Current().store; }

void RegisterPlatformComponents() {
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<VideoPlayer>("VideoPlayer");
}

}  // namespace Engine
