#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/wire/PlayerDTO.h"

namespace Backend {

class Database;

/// The player records and their credentials. A player is listed once their long id has come back on some request.
class Players {
public:
    Players(Database& database, std::string gameId) : database_(database), gameId_(std::move(gameId)) {}

    /// Stores the record and returns it with the player's long id: a new one unless the record carries it.
    Garvek::PlayerDTO Upload(Garvek::PlayerDTO player);
    /// The public id of the player whose credential this is. Rejects a long id that is nobody's.
    std::string Authenticate(std::string_view longId);

    std::optional<Garvek::PlayerDTO> FindListed(std::string_view publicId);
    std::vector<Garvek::PlayerDTO> TopList();
    /// Players whose name, then players whose public id, starts with `text`.
    std::vector<Garvek::PlayerDTO> Search(std::string_view text, std::string_view askerId);

private:
    std::optional<std::string> Recognise(std::string_view longId);

    Database& database_;
    std::string gameId_;
};

}  // namespace Backend
