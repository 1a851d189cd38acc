/*
 * Shows the global leaderboard and lets the player challenge someone on it. The saved list is
 * drawn at once, while a request for a new one is under way; a readable reply is saved and drawn
 * from the store. The request is repeated whenever the countdown in `OnFrame` runs out. Rows are
 * reused by position, so each redraw must set everything that differs between players.
 */
#include "online/leaderboard/LeaderboardController.h"

#include "level/navigation/GameUtility.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/wire/Json.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {

using namespace ScreenParts;

void LeaderboardController::Describe(Fields<LeaderboardController>& fields) {
    using Self = LeaderboardController;
    fields.Add("ScoreContentGold", &Self::ScoreContentGold)
        .Required()
        .Add("ScoreContentSilver", &Self::ScoreContentSilver)
        .Required()
        .Add("ScoreContentBronze", &Self::ScoreContentBronze)
        .Required()
        .Add("ScoreCotnentGeneral", &Self::ScoreCotnentGeneral)
        .Required()
        .Add("Content", &Self::Content)
        .Required()
        .Add("StarEmpty", &Self::StarEmpty)
        .Add("StarBronze", &Self::StarBronze)
        .Add("StarSilver", &Self::StarSilver)
        .Add("StarGold", &Self::StarGold)
        .Add("StarInsane", &Self::StarInsane)
        .Add("RankRecruit", &Self::RankRecruit)
        .Add("RankSoldier", &Self::RankSoldier)
        .Add("RankLegend", &Self::RankLegend)
        .Add("RankInsane", &Self::RankInsane)
        .Action("ShowGlobalLeaderboard", &Self::ShowGlobalLeaderboard)
        .NeedsThat("CloseButton, a control in reach that leads back",
                   [](const LeaderboardController& screen) { return CanBePressed(screen, "CloseButton"); })
        .Vital();
}

void LeaderboardController::OnStart() {
    // `Invite` creates a container of its own, so one that is still around from an earlier
    // challenge is removed first.
    if (ChallengeContainer::instance) Destroy(&ChallengeContainer::instance->object());
    SetClick(Part("CloseButton"), *this, Menu::MainMenu);
    SetClick(Part("Rank/InfoButton"), *this, [this] { ShowNotice("RankInfo", *this); });
    // Must be set before the first `ShowLeaderboard`, since `ShowRow` uses it to recognise the
    // player's own row.
    playerUid = Saved().GetString(SavedKey::playerUid);
    // Keyed by what `GameUtility::GetRank` returns. Rank -1 has a star, the empty one, but no
    // entry among the badges, and `ShowRank` hides the badge for it.
    StarSprites = {{-1, StarEmpty}, {0, StarBronze}, {1, StarSilver}, {2, StarGold}, {3, StarInsane}};
    RankSprites = {{0, RankRecruit}, {1, RankSoldier}, {2, RankLegend}, {3, RankInsane}};

    // `LoadLeaderboard` starts its routine on this component, so it has to exist before the first
    // load.
    zorvaneServer = &object().AddComponent<ZorvaneServer>();
    zorvaneServer->UpdatePlayerInformation();
    SetNumber(Part("CurrencyBox"), Saved().GetInt(SavedKey::score));
    SetNumber(Part("StarBox"), GameUtility::GetStarsTotal());
    LoadLeaderboard();
    ShowLeaderboard();
}

void LeaderboardController::OnFrame() {
    apiCheckCountdown -= Time::Delta();
    if (apiCheckCountdown > 0) return;
    // Restarted when the request goes out, not when its reply comes, so a failed request is simply
    // followed by the next one.
    apiCheckCountdown = API_CHECK_MAXTIME;
    LoadLeaderboard();
    Log::Info("check");
}

void LeaderboardController::LoadLeaderboard() {
    zorvaneServer->StartRoutine(ZorvaneServer::GetLeaderboardJson([this](const std::string& reply) {
        // Anything but a list of players, such as an error object, would blank the list that is kept.
        if (!ReadPlayerList(reply)) return;
        // Saved before drawing, because `ShowLeaderboard` reads the store and nothing else.
        Saved().SetString("leaderboardJson", reply);
        ShowLeaderboard();
    }));
}

void LeaderboardController::ShowLeaderboard() {
    const auto players = FromJsonArray<RootPlayerDTO>(Saved().GetString("leaderboardJson")).playerDTOs;
    // The order of the list is the ranking: index 0 is shown as place 1.
    for (int index = 0; index < std::ssize(players); ++index) ShowRow(RowAt(index), index + 1, players[index]);
    Part("NoListYet").SetActive(Content->childCount() == 0);
}

SceneObject& LeaderboardController::RowAt(int index) {
    // `ShowLeaderboard` asks in ascending order, so rows are created one after another and found
    // again at the same index on the next redraw.
    if (SceneObject* row = Content->GetChild(index)) return *row;
    const std::array templates{ScoreContentGold, ScoreContentSilver, ScoreContentBronze, ScoreCotnentGeneral};
    // The first three places have templates of their own and the last one serves the rest: index 1
    // takes silver, index 7 is cut to 3 and takes the general row.
    return Instantiate(*templates[std::min<size_t>(index, templates.size() - 1)], Content);
}

void LeaderboardController::ShowRow(SceneObject& row, int place, const PlayerDTO& player) {
    SetNumber(Part(row, "RankBox"), place);
    ShowName(Part(row, "PlayerName"), player.name);
    SetNumber(Part(row, "PlayerScore"), player.score);
    SetText(Part(row, "UniqueId"), player.playerUid);
    ShowRank(row, player.stars);

    const bool isSelf = player.playerUid == playerUid;
    // When the player is not on the list, no row gets here and the box keeps its text.
    if (isSelf) SetNumber(Part("PlayPositionBox/Text"), place);
    SceneObject& button = Part(row, "ButtonChallenge");
    // Set both ways, since a reused row may have belonged to the player before, or may do so now.
    button.SetActive(!isSelf);
    // Captures a copy of `player`, because the list it comes from is local to `ShowLeaderboard`
    // and gone by the time of a press.
    SetClick(button, *this, [this, player] { Invite(player.name, player.playerUid, player.level); });
}

void LeaderboardController::ShowRank(SceneObject& row, int stars) {
    const int rank = GameUtility::GetRank(stars);
    SceneObject& starBox = Part(row, "StarRankBox");
    // `at` throws for a rank without an entry, so a new rank needs a star here, while a missing
    // badge is tolerated.
    SetSprite(Part(starBox, "Icon"), StarSprites.at(rank));
    SetText(starBox, stars == 0 ? "-" : std::to_string(stars));

    SceneObject& badge = Part(row, "RankIcon");
    badge.SetActive(RankSprites.contains(rank));
    if (badge.activeSelf()) SetSprite(badge, RankSprites.at(rank));
}

void LeaderboardController::Invite(const std::string& player2Name, const std::string& player2Uid, int player2Level) {
    // Returns before a container is created, so a refused invitation leaves nothing behind.
    if (player2Level < Challenge::minOpponentLevel) return ShowNotice("PopUp_OtherPlayerLvL6", *this);
    // Only the opponent is filled in; the other fields keep their defaults. The container has to
    // hold the challenge before the menu call below opens the screen for it.
    CreateObject("ChallengeContainer").AddComponent<ChallengeContainer>().challenge = {.player2Uid = player2Uid,
                                                                                       .player2Name = player2Name};
    Menu::ShowChallengeMain();
}

}  // namespace Garvek
