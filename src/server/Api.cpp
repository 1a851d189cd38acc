/*
 * Answers a batch of requests, all stamped with the same time. Handle puts one Atomically block
 * around the batch, Answer nests another around each request, and Route picks the handler. The
 * handlers read the query or a JSON body, establish who is calling, and leave the rules to Match,
 * Players and Catalogue. A Rejection becomes the reply to its own request, while another exception
 * fails the whole batch.
 */
#include "server/Api.h"

#include <algorithm>
#include <charconv>

#include <spdlog/spdlog.h>

#include "online/wire/Json.h"
#include "server/Secrets.h"
#include "server/storage/Database.h"

namespace Backend {
namespace {

using Garvek::Challenge;

// When main derives publicUrl it ends in /api, and Videos appends /media/, so the links handed out
// come back under this prefix.
constexpr std::string_view mediaPath = "/api/media/";

Reply Text(std::string text) { return {.body = std::move(text)}; }

Reply Json(const auto& record) { return {.body = Garvek::ToJson(record), .contentType = "application/json"}; }

std::string Query(const Request& request, const std::string& name) {
    const auto entry = request.query.find(name);
    return entry == request.query.end() ? "" : entry->second;
}

int QueryInt(const Request& request, const std::string& name) {
    const std::string text = Query(request, name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: for 12x, from_chars stops at the x with 12 in hand, and end
    // falls short of the text's end. An empty or missing parameter, or a number too large for an
    // int, sets error instead.
    Require(error == std::errc{} && end == text.data() + text.size(), HttpStatus::BadRequest, "a number is malformed");
    return value;
}

std::string MediaType(const std::filesystem::path& file) {
    static const std::map<std::string, std::string> types{
        {".png", "image/png"}, {".jpg", "image/jpeg"}, {".webm", "video/webm"}, {".mp4", "video/mp4"}};
    const auto type = types.find(file.extension());
    return type == types.end() ? "application/octet-stream" : type->second;
}

}  // namespace

// Members are built in the order of their declaration, settings_ first, which lets catalogue_ and
// players_ read from settings_ after the parameter has been moved from.
Api::Api(ServerSettings settings, Database& database)
    : settings_(std::move(settings)),
      database_(database),
      catalogue_(settings_.contentFolder),
      players_(database, settings_.gameId),
      matches_(database) {}

void Api::Handle(std::span<Exchange* const> batch, Garvek::WireTime now) {
    now_ = now;
    try {
        database_.Atomically([&] {
            for (Exchange* exchange : batch) exchange->reply = Answer(exchange->request);
        });
    } catch (const std::exception& error) {
        spdlog::error("{} requests failed: {}", batch.size(), error.what());
        // This also overwrites replies that were already filled in, because the changes they
        // report have not been kept.
        for (Exchange* exchange : batch) exchange->reply = {HttpStatus::ServerError, "the storage has failed"};
    }
}

Reply Api::Answer(const Request& request) {
    try {
        Reply reply;
        // The Rejection is caught outside this block, so it passes through Atomically as an
        // exception and not as a normal return. Other exceptions go on to Handle.
        database_.Atomically([&] { reply = Route(request); });
        return reply;
    } catch (const Rejection& rejection) {
        return {rejection.status, rejection.what()};
    }
}

Reply Api::Route(const Request& request) {
    static const std::map<std::string, Reply (Api::*)(const Request&)> routes{
        {"GET /api/v1/leaderboard/top250", &Api::TopList},
        {"GET /api/v1/deals/available", &Api::Deals},
        {"GET /api/v1/videos/all", &Api::Videos},
        {"GET /api/v1/challenges/all", &Api::Challenges},
        {"GET /api/v1/challenges/newinvitation", &Api::NewInvitations},
        {"GET /api/v1/challenges/searchplayer", &Api::Search},
        {"GET /api/v1/challenges/runningchallenges", &Api::RunningCount},
        {"GET /api/v1/challenges/balancefirstbid", &Api::Make<&Match::BalanceFirstBid>},
        {"GET /api/v1/challenges/updaterewardstatus", &Api::Make<&Match::MarkRewarded>},
        {"POST /api/v1/challenges/invite", &Api::Invite},
        {"POST /api/v1/challenges/acceptChallenge", &Api::Accept},
        {"POST /api/v1/challenges/refuseChallenge", &Api::Make<&Match::Refuse>},
        {"POST /api/v1/challenges/cancelChallenge", &Api::Make<&Match::Cancel>},
        {"POST /api/v1/challenges/surrender", &Api::Surrender},
        {"POST /api/v1/challenges/update", &Api::Report},
        {"POST /api/v1/player/addv2", &Api::Upload},
    };
    const bool isGet = request.method == "GET";
    // Clips open in a browser, which has no key.
    if (isGet && request.path.starts_with(mediaPath)) return Media(request.path.substr(mediaPath.size()));

    // The key is checked before the route is looked up, so a request without it gets 401 whether
    // or not its path exists.
    Require(SecretsMatch(request.apiKey, settings_.apiKey), HttpStatus::Unauthorized,
            "the API key is wrong or missing");
    const auto route = routes.find(request.method + ' ' + request.path);
    Require(route != routes.end(), HttpStatus::NotFound, "there is no such request");
    // A POST carries its game id in the body, where Body checks it.
    if (isGet) RequireGame(Query(request, "gameId"));
    return (this->*route->second)(request);
}

// The reply carries just the path. The file is opened when the reply is sent, and MakeResponse
// swaps in a 404 if that fails.
Reply Api::Media(std::string_view name) const {
    const auto file = catalogue_.FindMedia(name);
    Require(file.has_value(), HttpStatus::NotFound, "there is no such file");
    return {.contentType = MediaType(*file), .file = *file};
}

Reply Api::TopList(const Request&) { return Json(players_.TopList()); }

Reply Api::Deals(const Request&) { return Json(catalogue_.DealsAt(now_)); }

Reply Api::Videos(const Request&) { return Json(catalogue_.Videos(settings_.gameId, settings_.publicUrl + "/media/")); }

Reply Api::Upload(const Request& request) { return Json(players_.Upload(Body<Garvek::PlayerDTO>(request))); }

Reply Api::Search(const Request& request) {
    return Json(players_.Search(Query(request, "search"), Query(request, "playerUid")));
}

Reply Api::Challenges(const Request& request) {
    const std::string caller = Caller(request);
    return ListFor(caller, matches_.AllOf(caller, now_));
}

Reply Api::NewInvitations(const Request& request) {
    const std::string caller = Caller(request);
    return ListFor(caller, matches_.InvitationsAfter(QueryInt(request, "lastInvitationId"), caller, now_));
}

Reply Api::RunningCount(const Request& request) {
    const auto isRunning = [](const Match& match) {
        return match.challenge.status == Challenge::ChallengeStatus::RUNNING;
    };
    return Text(std::to_string(std::ranges::count_if(matches_.AllOf(Caller(request), now_), isRunning)));
}

Reply Api::Invite(const Request& request) {
    const auto terms = Body<Challenge>(request);
    // player1Uid is authenticated as longPlayerUid is in other requests, and the inviter is looked
    // up by the result, not by the value that was sent.
    const auto inviter = players_.FindListed(players_.Authenticate(terms.player1Uid));
    const auto invitee = players_.FindListed(terms.player2Uid);
    Require(invitee.has_value(), HttpStatus::BadRequest, "the opponent is unknown");
    const Match match = Match::Invite(inviter.value(), *invitee, terms, now_);
    // Add hands back the match that already holds this uid, if there is one. A repeat with the
    // same terms then gets the same reply as the first time.
    if (const auto earlier = matches_.Add(match)) {
        // The inviter's game asks again, not having had the first reply.
        Require(earlier->IsSameInvitation(match), HttpStatus::Conflict, "the challenge uid is taken");
    }
    return Text(match.challenge.uid);
}

Reply Api::Accept(const Request& request) {
    const auto terms = Body<Challenge>(request);
    const std::string caller = Caller(request);
    const Match accepted = matches_.Change(terms.uid, now_, [&](Match& match) { match.Accept(caller, terms, now_); });
    // The reply is the stored challenge and not the terms sent, since Match::Accept keeps the
    // first terms when the call is repeated.
    return Json(accepted.SeenBy(caller, now_));
}

Reply Api::Surrender(const Request& request) {
    const std::string uid = ChallengeUid(request);
    const std::string caller = Caller(request);
    matches_.Change(uid, now_, [&](Match& match) { match.Surrender(caller, now_); });
    return Text(uid);
}

Reply Api::Report(const Request& request) {
    const auto update = Body<Garvek::ChallengeUpdateDTO>(request);
    const std::string caller = players_.Authenticate(update.longPlayerUid);
    matches_.Change(update.uid, now_, [&](Match& match) { match.Report(caller, update, now_); });
    return Text(update.uid);
}

// The move is a template argument, so each instance has the plain handler signature that the route
// table needs. Moves that also need the time or a body have handlers of their own.
template <Api::Move move>
Reply Api::Make(const Request& request) {
    const std::string uid = ChallengeUid(request);
    const std::string caller = Caller(request);
    matches_.Change(uid, now_, [&](Match& match) { (match.*move)(caller); });
    return Text(uid);
}

void Api::RequireGame(std::string_view gameId) const {
    Require(gameId == settings_.gameId, HttpStatus::BadRequest, "the game id is wrong");
}

template <class Record>
Record Api::Body(const Request& request) const {
    const auto record = Garvek::FromJson<Record>(request.body);
    Require(record.has_value(), HttpStatus::BadRequest, "the body is malformed or holds a value out of range");
    RequireGame(record->gameId);
    return *record;
}

// POST handlers use this too: the query names the caller even where the body names the challenge.
std::string Api::Caller(const Request& request) { return players_.Authenticate(Query(request, "longPlayerUid")); }

// Outside GET this parses an entire Challenge for its uid, and so applies Body's checks as well.
std::string Api::ChallengeUid(const Request& request) const {
    return request.method == "GET" ? Query(request, "challengeUid") : Body<Challenge>(request).uid;
}

Reply Api::ListFor(std::string_view player, const std::vector<Match>& matches) const {
    std::vector<Challenge> challenges;
    challenges.reserve(matches.size());
    for (const Match& match : matches) challenges.push_back(match.SeenBy(player, now_));
    return Json(challenges);
}

}  // namespace Backend
