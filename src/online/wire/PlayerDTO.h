#pragma once

#include <string>
#include <string_view>

#include "online/wire/BackendId.h"

namespace Garvek {

/// The player record: what a device uploads, and an entry of the top list or of a search.
struct PlayerDTO {
    int score = 0;
    int level = 0;
    int diamond = 0;
    std::string name;
    /// The public id, which other players see.
    std::string playerUid;
    std::string country;
    std::string gameId;
    /// The long id: the player's credential. Only its owner ever receives it.
    std::string uid;
    int writeDiamondBackToMobile = 0;
    int writeScoreBackToMobile = 0;
    int stars = 0;

    /// Whether a text has the form of the long ids that the backend hands out.
    static bool IsLongId(std::string_view text) { return IsBackendId(text); }

    bool operator==(const PlayerDTO&) const = default;
};

}  // namespace Garvek
