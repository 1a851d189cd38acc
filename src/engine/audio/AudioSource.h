#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, on the real clock, until it is disabled. Where it stands does not change how it sounds.
class AudioSource : public Component {
public:
    Asset<Sound> clip;
    bool loop = false;
    bool playOnEnable = false;

    static void Describe(Fields<AudioSource>& fields);
    void OnEnable() override;
    void OnDisable() override;

    float volume() const { return volume_; }
    void SetVolume(float volume);

    /// From the start, cutting off what this source was playing.
    void Play();
    bool IsPlaying() const;

    /// Beside the clip, and to its end even if the scene is left.
    void PlayOneShot(const Asset<Sound>& sound);

private:
    float volume_ = 1;
    Voice voice_ = Voice::None;
};

namespace Audio {

/// Scales every source; 0..1.
float GlobalVolume();
void SetGlobalVolume(float volume);

}  // namespace Audio
}  // namespace Engine
