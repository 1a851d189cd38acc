#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// video/`path`.webm.
class VideoClip {
public:
    static Asset<VideoClip> Load(const std::string& path);

    std::filesystem::path file;
};

/// Plays a clip with its sound on the near plane of its object's camera: over the world and under the widgets.
class VideoPlayer : public Component {
public:
    Asset<VideoClip> clip;
    bool loop = false;
    float volume = 1;  ///< the global volume does not apply

    Event<> onStarted;
    /// At each end of the clip, and also when it cannot be played.
    Event<> onEndReached;

    void Play();
};

}  // namespace Engine
