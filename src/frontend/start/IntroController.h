#pragma once

#include "engine/platform/VideoPlayer.h"
#include "level/Prelude.h"

namespace Garvek {

/// The first scene: it prepares the saved values, uploads the player record and plays the intro.
class IntroController : public Component {
public:
    Asset<VideoClip> clip;
    Ref<SceneObject> skipBtn;

    static void Describe(Fields<IntroController>& fields);
    void OnStart() override;
    void OnFrame() override;

    void EndReached();

private:
    void PlayVideo();
};

}  // namespace Garvek
