#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/wire/Challenge.h"
#include "online/wire/ChallengeUpdateDTO.h"
#include "online/wire/DealPackDTO.h"
#include "online/wire/PlayerDTO.h"
#include "online/wire/Video.h"

namespace Garvek {

struct RootPlayerDTO {
    std::vector<PlayerDTO> playerDTOs;
};

struct RootChallenge {
    std::vector<Challenge> challenges;
};

struct RootDealPackDTO {
    std::vector<DealPackDTO> dealPackDTOs;
};

struct RootVideo {
    std::vector<Video> videos;
};

/// Writes a record, or a vector of the records that travel as lists. Bytes that are no UTF-8 become U+FFFD.
template <class Record>
std::string ToJson(const Record& record);

/// Reads a record. Missing keys, and keys that hold null, keep the value that `start` has, and unknown ones are
/// ignored, but text that is no JSON object, a value of the wrong type and a number outside its field's range all give
/// nothing.
template <class Record>
std::optional<Record> FromJson(std::string_view text, Record start = {});

/// Reads a reply that is a bare array into its wrapper, one of the `Root` records. Unreadable text, or an absurdly long
/// list, gives an empty list.
template <class Root>
Root FromJsonArray(std::string_view reply);

/// A top list or a search reply: readable, and naming every player by a public id. Gives nothing for any other text.
std::optional<std::vector<PlayerDTO>> ReadPlayerList(std::string_view reply);

/// As `FromJsonArray`, but gives nothing for unreadable text, so that an empty list can be told from a failure.
template <class Root>
std::optional<Root> TryFromJsonArray(std::string_view reply);

}  // namespace Garvek
