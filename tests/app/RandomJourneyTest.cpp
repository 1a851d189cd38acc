/*
 * Plays at random through menus and levels while the backend is healthy, dead, slow or talking
 * rubbish, and checks that the main menu can be found again after each scene. The fixture first
 * enrols players and challenges directly with a real server. It then points the game's settings at
 * a relay, which forwards each request and may delay or garble the reply, or at the killed server
 * itself. The test parameters fix the seeds and the share of scenes, but roaming is limited by
 * real time, so the number of steps can differ between runs.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "online/Settings.h"
#include "server_support/HttpConnection.h"
#include "server_support/Requests.h"
#include "support/FakeHttpServer.h"
#include "support/TestGame.h"
#include "ui/Monkey.h"

namespace Garvek {
namespace {

// The order counts: Seed() uses the number of the state, and CaseName() looks up its name by it.
enum class Health { Healthy, Down, Slow, Garbage };

// The number of cases for each backend state. Seed(), Scenes() and the instantiation below all
// build on it.
constexpr int shares = 3;
/// Four states of the backend by three shares of the scenes make an hour.
constexpr double secondsInEachCase = 300;

// The list must not be empty. The result refers into the list, so with a temporary list it has to
// be used within the same expression.
template <class List>
const auto& AnyOf(const List& list, Random& dice) {
    return list[dice.Range(0, static_cast<int>(list.size()))];
}

/// Noise, half a reply, or a reply that is still well formed but has wild numbers and texts in it.
std::string Garble(const std::string& body, Random& dice) {
    static const std::vector<std::string> noise{
        "", "null", "[]", "{}", "[null]", "[{}]", "-1", "2147483647", "\xff\xfe<html>", std::string(100'000, '[')};
    static const std::vector<std::string> numbers{"0", "-1", "7", "31", "2147483647", "-2147483648"};
    static const std::vector<std::string> texts{"", "{0}%s\\n", "-9223372036854775808", "9223372036854775807",
                                                std::string(3000, 'W')};
    // Finds a whole number or quoted text directly after a colon, and captures it without the
    // colon: in "level":6 that is 6.
    static const std::regex value(R"(:(-?\d+|"[^"]*"))");

    // Of all replies, about a fifth become noise, a tenth are cut in half, and the rest go through
    // the loop below.
    const float kind = dice.Value();
    if (kind < 0.2f) return AnyOf(noise, dice);
    if (kind < 0.3f) return body.substr(0, body.size() / 2);
    std::string garbled, rest = body;
    // Walks the body value by value: `garbled` holds what is done and `rest` what is still to
    // search. For {"level":6,"name":"Ann"} the matches are 6 and "Ann", and the closing brace is
    // added after the loop.
    for (std::smatch match; std::regex_search(rest, match, value); rest = match.suffix()) {
        // Text gives way to text and a number to a number, so the reply still parses and keeps its
        // types. Each value has a chance of 4 in 100 to be swapped.
        const std::string wild = match.str(1)[0] == '"' ? '"' + AnyOf(texts, dice) + '"' : AnyOf(numbers, dice);
        garbled += match.prefix().str() + ':' + (dice.Value() < 0.04f ? wild : match.str(1));
    }
    return garbled + rest;
}

/// Ann, who has challenges open on the real backend, is let loose in one scene after another.
class RandomJourney : public testing::TestWithParam<std::tuple<Health, int>>, public TestGame {
protected:
    // The order of the steps matters: the challenges need a live server, so it is killed only
    // after they are open. The settings come last and lead past the relay when the server is down,
    // so that the game meets a dead address.
    RandomJourney() : TestGame({.seed = Seed(), .frameSeconds = 0.1, .files = {}}) {
        OpenChallenges();
        store().SetInt("highestLevel", 6);
        for (int level = 1; level <= 6; ++level) store().SetFloat(SavedKey::BestRatio(level, 0), 1);
        store().SetString("selectedTower", "Gatling Tower;Plasma Tower;Flame Tower");
        store().SetString("nextScene", "Winter_2");
        for (const char* key : {"nuke", "nukeSelected", "skyhawk", "skyhawkSelected"}) store().SetInt(key, 20);
        if (health == Health::Down) server.Kill();
        Settings::Current() = {health == Health::Down ? server.url() : relay.Url("/api"), server.gameId, server.apiKey};
    }
    // The settings are global and would otherwise carry this fixture's addresses into the next
    // test.
    ~RandomJourney() override { Settings::Current() = {}; }

    // Gives each case its own number from 0 to 11: Slow with share 1 is 2 * 3 + 1 = 7. It is
    // static because the base class needs it before the members exist.
    static std::uint64_t Seed() {
        return static_cast<int>(std::get<Health>(GetParam())) * shares + std::get<int>(GetParam());
    }

    /// Each menu is met with every state of the backend, each level with one.
    static std::vector<std::string> Scenes() {
        std::vector<std::string> scenes;
        // Takes every step-th name, starting at `first`; a folder with too few names adds nothing.
        const auto take = [&](const char* folder, std::size_t first, std::size_t step) {
            const std::vector<std::string> names = Content::List(folder);
            for (std::size_t at = first; at < names.size(); at += step) scenes.push_back(names[at]);
        };
        // Share 1 takes the menu scenes 1, 4, 7 and so on, whatever the state of the backend.
        // Levels are dealt out over all twelve cases instead, so case 7 takes the levels 7, 19,
        // 31.
        take("scenes", std::get<int>(GetParam()), shares);
        take("levels", Seed() % (4 * shares), 4 * shares);
        return scenes;
    }

    // Acts until the real time is up, not for a number of frames.
    void Roam(double seconds) {
        static const std::vector<int> lengths{1, 2, 90, 480, 768, 1366, 5000};
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            const int roll = dice.Range(0, 40);
            // Of the 40 rolls, 0 to 4 are rare events, 5 to 10 bring back the usual window size,
            // 11 to 24 press a button and 25 to 39 leave the choice to the monkey. The frequent
            // return to 1366 by 768 keeps the odd sizes from lasting long.
            if (roll == 0)
                Resize(AnyOf(lengths, dice), AnyOf(lengths, dice));
            else if (roll == 1)
                Resize(1, 1);
            else if (roll == 2)
                Type(AnyOf(std::array{"Bob", "ZRV", "\u00e9\u65e5 %{}&\"", " "}, dice));
            else if (roll == 3)
                PressKey(static_cast<Key>(dice.Range(0, static_cast<int>(Key::Paste) + 1)));
            else if (roll == 4)
                UseTouch(true);
            else if (roll <= 10)
                Resize(1366, 768);
            else if (roll <= 24)
                monkey.PressAnyButton();
            else
                monkey.Act();
        }
        // The search for the way back then starts from the usual size, whatever the last roll did.
        Resize(1366, 768);
    }

    const Health health = std::get<Health>(GetParam());
    Monkey monkey{*this, Seed()};

private:
    /// One challenge that waits for Ann, one that waits for the other player, and one that runs.
    void OpenChallenges() {
        using namespace Backend::Requests;
        // Goes straight to the server and not through the relay, so the preparation is the same in
        // every state of the backend.
        Backend::HttpConnection connection(server.port());
        const auto call = [&](const Backend::Request& request) {
            const Backend::Reply reply = connection.Call(request).value();
            EXPECT_EQ(reply.status, Backend::HttpStatus::Ok) << reply.body;
            return reply.body;
        };
        const auto enrol = [&](const std::string& name, const std::string& publicId) {
            const auto player = FromJson<PlayerDTO>(call(Upload({.level = 6, .name = name, .playerUid = publicId})));
            call(Poll(player.value()));  // the backend lists a player once the long id has been used
            return *player;
        };
        const auto invite = [&](const PlayerDTO& inviter, const PlayerDTO& invitee) {
            return call(Post("challenges/invite", Terms(inviter, invitee, 50)));
        };
        const PlayerDTO ann = enrol("Ann", "ANN"), bob = enrol("Bob", "BOB");
        // The game finds this identity in its store and so plays as the enrolled Ann.
        store().SetString("User", ann.name);
        store().SetString("PlayerUID", ann.playerUid);
        store().SetString("uid", ann.uid);
        Challenge accepted = Terms(bob, ann, 50);
        // The reply to an invitation is the id of the new challenge, which the acceptance has to
        // carry.
        accepted.uid = invite(bob, ann);
        call(Post("challenges/acceptChallenge", accepted, {{"longPlayerUid", ann.uid}}));
        invite(enrol("Cy", "CY"), ann);
        invite(ann, enrol("Di", "DI"));
    }

    FakeHttpServer::Reply Relay(const FakeHttpServer::Request& request) {
        const auto reply = Backend::HttpConnection(server.port())
                               .Call({request.method, request.target, {}, request.headers.at("API-Key"), request.body});
        // The status is passed on unchanged even when the body is garbled, so the game can get
        // rubbish under a status of success.
        return {static_cast<int>(reply->status),
                health == Health::Garbage ? Garble(reply->body, backendDice) : reply->body,
                health == Health::Slow ? backendDice.Range(0.1f, 1.3f) : 0};
    }

    Backend::ServerProcess server;
    // The relay has dice of its own, so the number of requests does not shift the rolls in Roam().
    Random dice{~Seed()}, backendDice{Seed()};
    // Declared last and so destroyed first, before the server and the dice that its handler uses.
    FakeHttpServer relay{[this](const FakeHttpServer::Request& request) { return Relay(request); }};
};

TEST_P(RandomJourney, MeetsNoFaultAndAlwaysFindsTheWayBackToTheMainMenu) {
    const std::vector<std::string> scenes = Scenes();
    Open("00_Intro");
    for (const std::string& scene : scenes) {
        Menu::Load(scene);
        RunFrames(2);
        // The scenes of a case share its time evenly: with ten of them, each gets 30 seconds.
        Roam(secondsInEachCase / static_cast<double>(scenes.size()));
        // Kept before the search, which moves on to other scenes, so that a failure can tell where
        // the roaming ended.
        const std::string reached = Scene::Name();
        ASSERT_TRUE(monkey.FindMainMenu()) << "from " << scene << " to " << reached << ", stuck in " << Scene::Name();
    }
    // A bad address in the list of videos deserves its warning.
    using testing::StartsWith;
    EXPECT_THAT(Problems(), testing::Each(testing::AnyOf(StartsWith("The thumbnail"), StartsWith("Not opened"))));
}

// Gives names such as Garbage2, for the last state with share 2.
std::string CaseName(const testing::TestParamInfo<RandomJourney::ParamType>& info) {
    constexpr std::array names{"Healthy", "Down", "Slow", "Garbage"};
    return fmt::format("{}{}", names[static_cast<int>(std::get<Health>(info.param))], std::get<int>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Backends, RandomJourney,
                         testing::Combine(testing::Values(Health::Healthy, Health::Down, Health::Slow, Health::Garbage),
                                          testing::Range(0, shares)),
                         CaseName);

}  // namespace
}  // namespace Garvek
