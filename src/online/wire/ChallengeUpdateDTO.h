#pragma once

#include <string>

namespace Garvek {

/// One player's result of one slot of a challenge.
struct ChallengeUpdateDTO {
    std::string gameId;
    /// The challenge's uid.
    std::string uid;
    std::string longPlayerUid;
    /// The slot number, not the level id. A record that was read may hold any number here.
    int level = 0;
    int levelScore = 0;
    int levelLostLife = 0;

    bool operator==(const ChallengeUpdateDTO&) const = default;
};

}  // namespace Garvek
