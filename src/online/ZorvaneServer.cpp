/*
 * Sends the game's requests to the backend and hands the body of the reply to a callback. The
 * public methods choose the path and the data, Get and Post build the request, and Send adds the
 * server and the key and waits for completion. A failed request reaches the callback as an empty
 * string. The player upload goes straight to Send, and TakeUploadReply writes its reply into the
 * saved state.
 */
#include "online/ZorvaneServer.h"

#include <fmt/format.h>

#include "engine/platform/HttpRequest.h"
#include "level/navigation/GameUtility.h"
#include "level/state/SavedKey.h"
#include "online/Settings.h"
#include "online/wire/Json.h"

namespace Garvek {
namespace {

using Callback = ZorvaneServer::Callback;

constexpr int timeoutSeconds = 1;
constexpr int statusOk = 200;

// The parameters are taken by value because the routine keeps using them after its caller has
// returned.
Routine Send(HttpRequest::Options options, Callback callback) {
    options.url.insert(0, Settings::Current().SERVER + "/v1/");
    // The key goes in second place, so a caller has to give at least one header; with none, this
    // position would lie past the end.
    options.headers.emplace(options.headers.begin() + 1, "API-Key", Settings::Current().API_KEY);
    options.timeoutSeconds = timeoutSeconds;
    const HttpRequest request(options);
    co_await request.Completion();
    // An error and any status other than 200 look the same to the callback, even if the reply had
    // a body.
    callback(request.error().empty() && request.status() == statusOk ? request.body() : std::string{});
}

// Starts with "&" because it follows the gameId that Get puts first. Only the value is escaped, so
// the name has to be fit for an address as it is.
std::string Query(std::string_view name, std::string_view value) {
    return fmt::format("&{}={}", name, EscapeQueryValue(value));
}

std::string LongPlayerUid() { return Query("longPlayerUid", Saved().GetString(SavedKey::uid)); }

// An ordinary function, not a coroutine: the address is built before it returns, so the views may
// point to temporaries of the caller.
Routine Get(std::string_view path, std::string_view query, Callback callback) {
    const std::string url = fmt::format("{}?gameId={}{}", path, EscapeQueryValue(Settings::Current().GAME_ID), query);
    return Send({url, {{"Accept", "application/json"}}}, std::move(callback));
}

Routine Post(std::string path, const auto& record, Callback callback) {
    return Send({std::move(path), {{"Content-Type", "application/json"}, {"Connection", "keep-alive"}}, ToJson(record)},
                std::move(callback));
}

Routine PostAsPlayer(std::string_view path, const Challenge& challenge, Callback callback) {
    // Post adds no gameId, so the id follows a "?" here and Query, with its "&", does not fit.
    const std::string longId = EscapeQueryValue(Saved().GetString(SavedKey::uid));
    return Post(fmt::format("{}?longPlayerUid={}", path, longId), challenge, std::move(callback));
}

// Sends only the ids of the challenge and the player in the address, where PostAsPlayer sends the
// whole record.
Routine Settle(std::string_view path, const Challenge& challenge, Callback callback) {
    return Get(path, Query("challengeUid", challenge.uid) + LongPlayerUid(), std::move(callback));
}

PlayerDTO SavedPlayer() {
    // Designated initialisers have to keep the order in which PlayerDTO declares its fields.
    return {.score = Saved().GetInt(SavedKey::score),
            .level = Saved().GetInt(SavedKey::highestLevel),
            .diamond = Saved().GetInt(SavedKey::diamond),
            .name = Saved().GetString(SavedKey::user),
            .playerUid = Saved().GetString(SavedKey::playerUid),
            .country = Saved().GetString(SavedKey::country, "CHE"),
            .gameId = Settings::Current().GAME_ID,
            .uid = Saved().GetString(SavedKey::uid),
            .stars = GameUtility::GetStarsTotal()};
}

void TakeUploadReply(const std::string& reply) {
    // Stands for a value that the reply lacks, since the backend holds no negative score or balance. A flag alone
    // would otherwise write back a zero, which the next upload would store on the backend.
    constexpr int absent = -1;
    const auto player = FromJson<PlayerDTO>(reply, {.score = absent, .diamond = absent});
    // Only the player's own record counts, with a long id such as the backend hands out: any other would lock them out
    // of their account for good. The next upload tries again.
    if (!player || !PlayerDTO::IsLongId(player->uid) || player->playerUid != Saved().GetString(SavedKey::playerUid))
        return;
    // The flag and a real value are both needed: a flag of 1 without a score leaves -1, and the
    // saved score stays.
    if (player->writeScoreBackToMobile == 1 && player->score >= 0) Saved().SetInt(SavedKey::score, player->score);
    if (player->writeDiamondBackToMobile == 1 && player->diamond >= 0)
        Saved().SetInt(SavedKey::diamond, player->diamond);
    // Later requests name the player by this id.
    Saved().SetString(SavedKey::uid, player->uid);
    // Removed only after a reply has been accepted; one that was turned down leaves the mark in
    // place.
    Saved().DeleteKey(SavedKey::isDirty);
}

}  // namespace

Routine ZorvaneServer::GetLeaderboardJson(Callback callback) {
    return Get("leaderboard/top250", "", std::move(callback));
}

Routine ZorvaneServer::GetDealsJson(Callback callback) {
    return Get("deals/available", "&version=1", std::move(callback));
}

Routine ZorvaneServer::GetVideosJson(Callback callback) { return Get("videos/all", "", std::move(callback)); }

Routine ZorvaneServer::GetChallengesJson(Callback callback) {
    return Get("challenges/all", LongPlayerUid(), std::move(callback));
}

// Reads the last invitation's id but does not move it on, so asking twice sends the same id.
Routine ZorvaneServer::GetNewChallengeInvitationJson(Callback callback) {
    const std::string lastId = std::to_string(Saved().GetInt("lastInvitationId"));
    return Get("challenges/newinvitation", LongPlayerUid() + Query("lastInvitationId", lastId), std::move(callback));
}

Routine ZorvaneServer::GetChallengeSearchPlayerJson(const std::string& search, Callback callback) {
    // Names the player by `playerUid`, unlike the neighbouring requests, which send the long id.
    const std::string query = Query("playerUid", Saved().GetString(SavedKey::playerUid)) + Query("search", search);
    return Get("challenges/searchplayer", query, std::move(callback));
}

Routine ZorvaneServer::GetCountOfRunningChallenges(Callback callback) {
    return Get("challenges/runningchallenges", LongPlayerUid(), std::move(callback));
}

// Goes through Post directly, so the address carries no player id, unlike the four answers below.
Routine ZorvaneServer::SendChallengeInvitation(const Challenge& challenge, Callback callback) {
    return Post("challenges/invite", challenge, std::move(callback));
}

Routine ZorvaneServer::AcceptChallenge(const Challenge& challenge, Callback callback) {
    return PostAsPlayer("challenges/acceptChallenge", challenge, std::move(callback));
}

Routine ZorvaneServer::RefuseChallenge(const Challenge& challenge, Callback callback) {
    return PostAsPlayer("challenges/refuseChallenge", challenge, std::move(callback));
}

Routine ZorvaneServer::CancelChallenge(const Challenge& challenge, Callback callback) {
    return PostAsPlayer("challenges/cancelChallenge", challenge, std::move(callback));
}

Routine ZorvaneServer::SurrenderChallenge(const Challenge& challenge, Callback callback) {
    return PostAsPlayer("challenges/surrender", challenge, std::move(callback));
}

Routine ZorvaneServer::BalanceFirstBid(const Challenge& challenge, Callback callback) {
    return Settle("challenges/balancefirstbid", challenge, std::move(callback));
}

Routine ZorvaneServer::UpdateRewardStatus(const Challenge& challenge, Callback callback) {
    return Settle("challenges/updaterewardstatus", challenge, std::move(callback));
}

Routine ZorvaneServer::UpdateChallenge(const ChallengeUpdateDTO& challengeUpdateDTO, Callback callback) {
    return Post("challenges/update", challengeUpdateDTO, std::move(callback));
}

Routine ZorvaneServer::UpdatePlayerInformationRoutine() {
    // The saved values are read and turned into JSON at the moment of the call, so a change made
    // while the request runs is not part of it.
    return Send({"player/addv2", {{"Content-Type", "application/json"}}, ToJson(SavedPlayer())}, TakeUploadReply);
}

}  // namespace Garvek
