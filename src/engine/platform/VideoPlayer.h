#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class VideoDecoder;

/// video/`path`.webm.
class VideoClip {
public:
    static Asset<VideoClip> Load(const std::string& path);

    std::filesystem::path file;
    Asset<Sound> soundTrack;  ///< null for a silent clip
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

    VideoPlayer();
    ~VideoPlayer() override;

    static void Describe(Fields<VideoPlayer>& fields);
    void OnFrame() override;
    void OnDisable() override;

    /// From the start, beginning with the next frame.
    void Play();

private:
    enum class Phase { Stopped, Starting, Playing };

    void Start();
    void Rewind();
    double Elapsed() const;
    void ShowPicture();
    void ReachEnd();
    void Stop();

    Phase phase_ = Phase::Stopped;
    std::unique_ptr<VideoDecoder> decoder_;
    Voice voice_ = Voice::None;
    double startedAt_ = 0;  ///< on the mixer's clock, which keeps picture and sound together
};

}  // namespace Engine
