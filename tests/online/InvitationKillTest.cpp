#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/platform/HttpRequest.h"
#include "online/Settings.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeContainer.h"
#include "server_support/HttpConnection.h"
#include "server_support/Requests.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

namespace fs = std::filesystem;
using namespace Backend::Requests;
using Status = Challenge::ChallengeStatus;

constexpr int startingDiamonds = 100'000;
constexpr int rounds = 16;

/// Ann's game on the real backend, on the store that her last game left.
class AnnsGame : public TestGame {
public:
    AnnsGame(const Backend::ServerProcess& server, const fs::path& kept) : port_(server.port()) {
        Settings::Current() = {server.url(), Backend::ServerProcess::gameId, Backend::ServerProcess::apiKey};
        if (fs::exists(kept)) fs::copy(kept, dataFolder().parent_path() / "data-ann", fs::copy_options::recursive);
        SwitchToDevice("ann");
    }

    void AwaitReplies() {
        if (!AwaitReply([] { return HttpRequest::CountUnderWay() == 0; }))
            throw std::runtime_error("a reply did not come");
        RunFrames(2);
    }

    void OpenList() {
        Open("00_Challenge_Home");
        AwaitReplies();
    }

    void Invite(int bid) {
        if (!ChallengeContainer::instance) CreateObject("ChallengeContainer").AddComponent<ChallengeContainer>();
        Challenge& record = ChallengeContainer::instance->challenge;
        record = {.gameId = Backend::ServerProcess::gameId,
                  .player1Uid = store().GetString("uid"),
                  .player1Name = "Ann",
                  .player2Uid = "ZRVBOB",
                  .player2Name = "Bob",
                  .status = Status::CREATING,
                  .diamond = bid,
                  .player1FirstDiamondBid = bid};
        for (int level = 0; auto& slot : record.slots) slot.level = ++level;
        Open("01_Challenge_Main");
        Click("Button_SendInvitation");
        AwaitReplies();
        Click(IsShown("PopUp_RequestSent") ? "PopUp_RequestSent/ButtonOK" : "PopUp_Error/ButtonOK");
        RunFrames(2);
    }

    void CancelOne() {
        OpenList();
        // As its tile would, which may lie outside the view.
        const auto reply = Backend::HttpConnection(port_).Call(List({.uid = store().GetString("uid")}));
        for (const Challenge& listed : FromJsonArray<RootChallenge>(reply ? reply->body : "").challenges) {
            if (listed.status != Status::WAITING || listed.player1Uid != "ZRVANN") continue;
            ChallengeContainer::instance->challenge = listed;
            Open("01_Challenge_Main");
            break;
        }
        if (Scene::Name() != "01_Challenge_Main") return;
        Click("ButtonCancelChallenge");
        RunFrames(1);
        Click("PopUp_Cancel/ButtonYes");
        AwaitReplies();
    }

private:
    int port_;
};

/// Ann's game, played, killed and started again; Bob answers on the backend itself, at moments of his own.
class InvitationKills : public testing::Test {
protected:
    InvitationKills() {
        bob = Ask<PlayerDTO>(Upload({.level = 6, .name = "Bob", .playerUid = "ZRVBOB"}));
        bob = Ask<PlayerDTO>(Upload(bob));
        RunAnn([&](AnnsGame& game) {
            game.store().SetString("User", "Ann");
            game.store().SetString("PlayerUID", "ZRVANN");
            game.store().SetInt("Diamond", startingDiamonds);
            game.store().SetInt("highestLevel", 6);
            for (const char* flag : {"challenge-tutorial-1", "challenge-home-tutorial-1"}) game.store().SetInt(flag, 1);
            game.Open("06_Leaderboards");
            game.AwaitReplies();
            game.OpenList();
            return game.store().GetInt("Diamond");
        });
    }
    ~InvitationKills() override {
        stopping = true;
        if (refuser.joinable()) refuser.join();
    }

    template <class Record>
    Record Ask(const Backend::Request& request) {
        const auto reply = Backend::HttpConnection(server.port()).Call(request);
        if (!reply || reply->status != Backend::HttpStatus::Ok) throw std::runtime_error("the backend refused");
        if constexpr (std::is_same_v<Record, std::string>)
            return reply->body;
        else
            return FromJson<Record>(reply->body).value();
    }

    std::vector<Challenge> ChallengesOf(const PlayerDTO& player) {
        return FromJsonArray<RootChallenge>(Ask<std::string>(List(player))).challenges;
    }

    /// Forks Ann's game, which reports its data folder through `ends`, runs `play` and reports what that returns.
    pid_t StartAnn(const std::function<int(AnnsGame&)>& play, const int ends[2]) {
        pid_t child = 0;
        {
            // Bob's thread stays out of the allocator and the sockets while the game forks: the child would wait for
            // a lock that no thread of its own holds (the sanitizers' allocator has no hook for a fork).
            const std::lock_guard forking(answering);
            child = fork();
        }
        if (child != 0) return child;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        // Never destroyed, so that its folder outlasts it.
        std::optional<AnnsGame> game;
        int result = -1;
        try {
            game.emplace(server, kept.path() / "ann");
            std::array<char, 4096> folder{};
            game->dataFolder().string().copy(folder.data(), folder.size() - 1);
            if (write(ends[1], folder.data(), folder.size()) != folder.size()) _exit(1);
            result = play(*game);
            game->store().Flush();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "Ann's game failed in %s: %s\n", Scene::Name().c_str(), error.what());
            _exit(1);
        }
        if (write(ends[1], &result, sizeof result) != sizeof result) _exit(1);
        _exit(0);
    }

    /// Starts Ann's game in a child, which runs `play` and reports what it returns. Without `patience` it runs to
    /// the end; with it, it is killed at a moment within that many seconds of its start. Either way its store is
    /// kept as the child left it, for the next game.
    int RunAnn(const std::function<int(AnnsGame&)>& play, std::optional<double> patience = std::nullopt) {
        int ends[2];
        pid_t child = 0;
        std::array<char, 4096> folder{};
        // A game that never comes up touched no store and sent nothing: it is stopped and started again, rather than
        // left to hold up the whole test.
        for (int attempt = 0;; ++attempt) {
            if (pipe(ends) != 0) throw std::runtime_error("no pipe");
            child = StartAnn(play, ends);
            close(ends[1]);
            pollfd coming{ends[0], POLLIN, 0};
            if (poll(&coming, 1, 60'000) == 1 && read(ends[0], folder.data(), folder.size()) == folder.size()) break;
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            close(ends[0]);
            if (attempt == 2) throw std::runtime_error("Ann's game did not come up");
            std::printf("Ann's game did not come up, and is started again\n");
        }
        int result = -1;
        if (patience) {
            std::this_thread::sleep_for(std::chrono::duration<double>(random.Range(0.f, float(*patience))));
            kill(child, SIGKILL);
        } else if (read(ends[0], &result, sizeof result) != sizeof result) {
            result = -1;
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(ends[0]);
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
            throw std::runtime_error(fmt::format("Ann's game ended with {:#x}", status));

        const fs::path data = folder.data();
        fs::remove_all(kept.path() / "ann");
        fs::copy(data, kept.path() / "ann", fs::copy_options::recursive);
        fs::remove_all(data.parent_path());
        return result;
    }

    /// Bob refuses one waiting invitation now and then.
    void StartRefusing() {
        refuser = std::thread([this] {
            Random chance(7);
            while (!stopping) {
                std::this_thread::sleep_for(std::chrono::milliseconds(chance.Range(50, 400)));
                const std::lock_guard lock(answering);
                if (paused) continue;
                std::vector<Challenge> listed;
                try {
                    listed = ChallengesOf(bob);
                } catch (const std::exception&) {
                    continue;
                }
                for (const Challenge& challenge : listed) {
                    if (challenge.status != Status::WAITING || chance.Value() < 0.5f) continue;
                    // Ann may have cancelled it a moment ago.
                    const auto reply =
                        Backend::HttpConnection(server.port())
                            .Call(Post("challenges/refuseChallenge", challenge, {{"longPlayerUid", bob.uid}}));
                    if (reply && reply->status == Backend::HttpStatus::Ok) ++refused;
                    break;
                }
            }
        });
    }

    Backend::ServerProcess server;
    Engine::TempFolder kept;
    Random random{11};
    PlayerDTO bob;
    std::thread refuser;
    /// Held while Bob answers, and while Ann's game forks; recursive, as a round forks while it holds it.
    std::recursive_mutex answering;
    bool paused = false;
    std::atomic<bool> stopping = false;
    std::atomic<int> refused = 0;
};

TEST_F(InvitationKills, TheDiamondsOnTheDeviceOnTheServerAndInTheStakesAddUpAfterEveryKill) {
    StartRefusing();
    int unbookedAfterKill = 0, bookedAfterKill = 0;
    for (int round = 0; round < rounds; ++round) {
        RunAnn(
            [&](AnnsGame& game) {
                Random choice(round);
                for (;;) {
                    if (choice.Value() < 0.6f)
                        game.Invite(choice.Range(1, 500));
                    else
                        game.CancelOne();
                }
                return 0;
            },
            3.0);
        {
            const Engine::TempFolder copy;
            fs::copy(kept.path() / "ann", copy.path() / "ann", fs::copy_options::recursive);
            const Store left(copy.path() / "ann");
            if (left.HasKey("unbooked-invitations")) ++unbookedAfterKill;
            if (left.HasKey("booked-invitations")) ++bookedAfterKill;
        }

        const std::lock_guard lock(answering);
        // Started again, the game settles what the kill left once it shows the list.
        const int device = RunAnn([](AnnsGame& game) {
            game.OpenList();
            game.OpenList();
            CreateObject("Upload").AddComponent<ZorvaneServer>().UpdatePlayerInformation();
            game.AwaitReplies();
            return game.store().GetInt("Diamond");
        });
        int held = 0, staked = 0, paidBack = 0;
        std::map<Status, int> statuses;
        for (const Challenge& challenge : ChallengesOf(bob)) {
            ++statuses[challenge.status];
            staked += challenge.player1FirstDiamondBid;
            if (challenge.status == Status::WAITING) held += challenge.player1FirstDiamondBid;
            if (challenge.status != Status::WAITING) paidBack += challenge.player1FirstDiamondBid;
        }
        const auto found = FromJsonArray<RootPlayerDTO>(
            Ask<std::string>(Get("challenges/searchplayer", {{"playerUid", "ZRVBOB"}, {"search", "Ann"}})));
        const int onServer = found.playerDTOs.at(0).diamond;
        std::printf(
            "round %d: device %d, server %d; %zu invitations staked %d, %d waiting hold %d, %d refused and %d "
            "cancelled paid back %d\n",
            round, device, onServer, ChallengesOf(bob).size(), staked, statuses[Status::WAITING], held,
            statuses[Status::REFUSE], statuses[Status::CANCEL], paidBack);
        ASSERT_EQ(device, startingDiamonds - held) << "round " << round;
        ASSERT_EQ(onServer, device) << "round " << round;
    }
    std::printf(
        "of %d kills, %d left an invitation made or not with its stake unbooked, %d one booked and not yet "
        "seen answered\n",
        rounds, unbookedAfterKill, bookedAfterKill);
}

}  // namespace
}  // namespace Garvek
