#include "frontend/music/MenuMusic.h"

#include "engine/audio/AudioSource.h"
#include "frontend/PlayerProfile.h"

namespace Garvek {
namespace {

constexpr auto musicTag = "MenuMusic";

/// Switched off at once, so that it is not heard for the rest of the frame.
void Remove(SceneObject& music) {
    music.SetActive(false);
    Destroy(&music);
}

}  // namespace

void MenuMusic_DoNoDestroy::OnCreate() {
    if (Scene::FindAllWithTag(musicTag).size() > 1) return Remove(object());
    KeepAcrossScenes(object());
    auto* source = GetComponent<AudioSource>();
    if (source && !PlayerProfile::IsMusicOn()) source->SetVolume(0);
}

void MenuMusic_Stop::OnCreate() {
    if (const auto playing = Scene::FindAllWithTag(musicTag); !playing.empty()) Remove(*playing.front());
}

}  // namespace Garvek
