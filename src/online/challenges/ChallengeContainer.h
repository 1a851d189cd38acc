#pragma once

#include "level/Prelude.h"
#include "online/wire/Challenge.h"

namespace Garvek {

/// What the challenge screens and a challenge level tell each other.
struct ChallengeTransferInformation {
    /// The slot that the level picker fills.
    int addLevelIndex = 0;
    /// The slot being played, and its level id.
    int selectedLevelIndex = 0;
    int selectedLevel = 0;
    /// Where the row of slots was scrolled to; 0 leaves it where the scene has it.
    float levelContentPositionX = 0;
};

/// Carries the current challenge from scene to scene. While one exists, the game is in a challenge.
class ChallengeContainer : public Component {
public:
    static inline Ref<ChallengeContainer> instance;

    Challenge challenge;
    ChallengeTransferInformation transferInfo;

    void OnCreate() override;
};

}  // namespace Garvek
