#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "app/WindowedGame.h"
#include "engine/widgets/Rect.h"
#include "frontend/Boxes.h"
#include "level/building/BuildPlatform.h"
#include "level/building/TowerManager.h"
#include "playtest/Hands.h"
#include "playtest/Site.h"
#include "server_support/HttpConnection.h"
#include "server_support/Requests.h"
#include "support/TestGame.h"
#include "ui/tutorial/TutorialController.h"

namespace Garvek {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Only a failure waits this long, so it can allow for a sanitized build on a busy machine.
constexpr auto patience = 240s;

bool Eventually(const std::function<bool()>& holds, std::chrono::seconds limit = patience) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (; !holds(); std::this_thread::sleep_for(100ms))
        if (std::chrono::steady_clock::now() > end) return false;
    return true;
}

/// How a widget looks. What moves behind a translucent panel is too faint to count; another digit is not.
class Sight {
public:
    Sight(Bitmap screen, const Rect& widget)
        : screen_(std::move(screen)), low_(widget.WorldCorner(0)), high_(widget.WorldCorner(2)) {}

    bool IsOn(const Bitmap& other) const {
        for (int row = screen_.height - high_.y; row < screen_.height - low_.y; ++row)
            for (int column = low_.x; column < high_.x; ++column)
                if (std::abs(screen_.At(column, row).g - other.At(column, row).g) > 0.25f) return false;
        return true;
    }

private:
    Bitmap screen_;
    glm::ivec2 low_, high_;
};

/// The real game and backend. A twin with no window gets the same input, and so knows where the widgets are and what
/// the window must come to show. The game takes input in order however slow its frames, so only new scenes are awaited.
class FirstLaunch : public testing::Test {
protected:
    Sight SightOf(SceneObject& widget) {
        twin.Run(1);
        return {twin.Screenshot(), *widget.GetComponent<Rect>()};
    }

    bool Shows(const Sight& sight, std::chrono::seconds limit = patience) const {
        return Eventually([&] { return sight.IsOn(game.Screenshot()); }, limit);
    }

    void Await(std::string_view widget) {
        if (!Shows(SightOf(twin.Find(widget))))
            throw std::runtime_error(fmt::format("no {} of {} is shown\n{}", widget, Scene::Name(), game.ReadLog()));
    }

    void Click(SceneObject& widget) {
        const Vec2 point = twin.PointOn(widget);
        game.Click(point);
        twin.Click(point);
        twin.RunFrames(3);
    }

    void GoOn(std::string_view button, std::string_view landmark = "ScreenTitle") {
        Click(twin.Find(button));
        Await(landmark);
    }

    /// The intro is watched to its end: a click meant for Skip could come late and land in the menu.
    void Launch(std::string_view landmark) {
        game.Start();
        twin.Open("00_Intro");
        twin.Open("01_MainMenu");
        Await(landmark);
    }

    void EnterName(const std::string& name) {
        game.Type(name);
        game.PressEnter();
        twin.Type(name);
        twin.PressKey(Key::Enter);
    }

    void FollowGuide(std::string_view confirmation = "") {
        for (int presses = 0; presses < 10 && !PointedAt().empty(); ++presses) {
            Click(*PointedAt().front());
            if (!confirmation.empty()) Click(twin.Find(confirmation));
        }
    }

    /// The coins tell that it stands.
    void BuildFirstTower() {
        const Vec2 button = twin.PointOn(*Scene::FindComponent<TutorialController>()->current);
        auto* platform = twin.Find("BuildPlatform_1").GetComponent<BuildPlatform>();
        const Vec2 plot = Hands::PointAt({platform->GetNode(0).GetPos(), platform}).value();
        twin.Drag(button, plot, 1);
        ASSERT_EQ(TowerManager::GetActiveTowerList().size(), 1);
        const Sight coinsLeft = SightOf(twin.Find("CoinItem"));
        ASSERT_FALSE(coinsLeft.IsOn(game.Screenshot()));

        // The guide unlocks the button a moment after the level shows, and a drag before that does nothing.
        ASSERT_TRUE(Eventually([&] {
            game.Drag(button, plot);
            return Shows(coinsLeft, 5s);
        })) << game.ReadLog();
    }

    std::string Leaderboard() const {
        return Backend::HttpConnection(server.port()).Call(Backend::Requests::Get("leaderboard/top250")).value().body;
    }

    Backend::ServerProcess server;
    WindowedGame game{server.url()};
    TestGame twin{{.width = WindowedGame::width, .height = WindowedGame::height, .frameSeconds = 0.1, .files = {}}};
};

TEST_F(FirstLaunch, ANewcomerBuildsATowerAndKeepsNameAndPurchasesWhenTheGameIsKilled) {
    Launch("ButtonConfirmChangeName");
    EnterName("Mira");
    EXPECT_TRUE(Eventually([&] { return Leaderboard().find("Mira") != std::string::npos; }));
    GoOn("ButtonNewGame");
    GoOn("Level1");
    FollowGuide();
    GoOn("ButtonNext");
    GoOn("ButtonNext");
    FollowGuide("DealPopup1/BuyButton");
    GoOn("ButtonNext");
    FollowGuide();
    GoOn("ButtonNext", "CoinItem");
    ASSERT_NO_FATAL_FAILURE(BuildFirstTower());
    ASSERT_EQ(game.End(SIGKILL), 128 + SIGKILL) << game.ReadLog();

    twin.Restart();
    Launch("ButtonSettings");
    GoOn("ButtonSettings", "User");
    ASSERT_EQ(game.End(SIGTERM), 0) << game.ReadLog();

    const Store saved(game.dataFolder());
    EXPECT_EQ(saved.GetString("User"), "Mira");
    EXPECT_EQ(saved.GetInt("Diamond"), 83'886'080 - 4 * 7);
    for (const char* item : {"skyhawk", "fireball"}) EXPECT_EQ(saved.GetInt(item), 2) << item;
    EXPECT_THAT(game.ReadLog(), testing::Not(testing::AnyOf(HasSubstr("[warning]"), HasSubstr("[error]"))));
}

}  // namespace
}  // namespace Garvek
