#pragma once

#include <map>
#include <string>

#include "online/wire/Json.h"
#include "server/http/Exchange.h"
#include "server_support/ServerProcess.h"

/// Requests as the game would send them. Paths are given from "/api/v1/" on.
namespace Backend::Requests {

using Query = std::map<std::string, std::string>;

inline Request Get(const std::string& path, Query query = {}) {
    query.try_emplace("gameId", ServerProcess::gameId);
    return {"GET", "/api/v1/" + path, query, ServerProcess::apiKey};
}

/// Fills in the record's game id unless it has one.
template <class Record>
Request Post(const std::string& path, Record record, Query query = {}) {
    if (record.gameId.empty()) record.gameId = ServerProcess::gameId;
    return {"POST", "/api/v1/" + path, query, ServerProcess::apiKey, Garvek::ToJson(record)};
}

inline Request Upload(const Garvek::PlayerDTO& player) { return Post("player/addv2", player); }

inline Request Poll(const Garvek::PlayerDTO& player, int lastId = 0) {
    return Get("challenges/newinvitation",
               {{"longPlayerUid", player.uid}, {"lastInvitationId", std::to_string(lastId)}});
}

inline Request List(const Garvek::PlayerDTO& player) { return Get("challenges/all", {{"longPlayerUid", player.uid}}); }

/// A record that serves as an invitation and, given its uid, as the acceptance. Slot n holds level n.
inline Garvek::Challenge Terms(const Garvek::PlayerDTO& inviter, const Garvek::PlayerDTO& invitee, int stake) {
    Garvek::Challenge terms{.player1Uid = inviter.uid, .player2Uid = invitee.playerUid};
    terms.diamond = terms.player1FirstDiamondBid = stake;
    for (int level = 0; auto& slot : terms.slots) slot.level = ++level;
    return terms;
}

}  // namespace Backend::Requests
