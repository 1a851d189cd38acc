/*
 * Turns a challenge record into what the challenge screen shows. `TileOf` and `NextStep` decide
 * from the status, the chosen levels, the results and the local player's side; the other functions
 * write names, scores, hearts and pictures into parts found by name. The sides come from
 * `ChallengeUtil`, which compares the record with the saved ids, so the same record looks
 * different to its two players.
 */
#include "online/challenges/ChallengeView.h"

#include <fmt/format.h>

#include "level/navigation/LevelNameMapping.h"
#include "level/state/SavedKey.h"
#include "online/challenges/ChallengeUtil.h"
#include "ui/items/ScreenParts.h"

namespace Garvek::ChallengeView {
namespace {

using namespace ScreenParts;
using Side = Challenge::Side;
using Status = Challenge::ChallengeStatus;

/// The part that exists once for each player, as "ScoreBoxPlayer1" and "ScoreBoxPlayer2" do.
SceneObject& PartOf(Side side, SceneObject& parent, std::string_view stem) {
    return Part(parent, fmt::format("{}{}", stem, side == Side::P1 ? 1 : 2));
}

void ShowMap(SceneObject& tile, int level) {
    const auto maps = Sprite::LoadSheet("Materials/UISprites/UI_Assets_Maps");
    // The sheet counts from 0, so level 1 takes picture 0. A level beyond the sheet keeps the
    // tile's own picture. The level must be at least 1, so an empty slot must not get here.
    if (level <= std::ssize(maps)) SetSprite(Part(tile, "MapImage"), maps[level - 1]);
    SetText(Part(tile, "TextLevelName"), fmt::format("{}. {}", level, LevelNameMapping::TitleOf(level)));
}

void ShowLevel(SceneObject& tile, const Challenge& challenge, int slot) {
    ShowMap(tile, challenge.slot(slot).level);
    // The difficulty number is part of the name, as in "DifficultyContent_2". Nothing here hides
    // the other difficulties, so the tile should be a fresh one.
    Part(tile, fmt::format("DifficultyContent_{}", challenge.slot(slot).difficulty)).SetActive(true);
    ShowName(Part(tile, "TextPlayerName1"), challenge.player1Name);
    ShowName(Part(tile, "TextPlayerName2"), challenge.player2Name);
}

SceneObject& FillInvitationPanel(const Challenge& challenge) {
    SceneObject& panel = Part("PlayersContent_Invitation");
    // The add button and the second player's box take each other's place, so exactly one of them
    // is active.
    Part(panel, "ContentPlayer2_AddButton").SetActive(!challenge.HasOpponent());
    Part(panel, "ContentPlayer2").SetActive(challenge.HasOpponent());
    return panel;
}

SceneObject& FillStandingsPanel(const Challenge& challenge, Asset<Sprite> leadingPlayer1,
                                Asset<Sprite> leadingPlayer2) {
    SceneObject& panel = Part("LeftContent_ActiveChallenge");
    const auto show = [&](Side side, int score, int lostLife) {
        constexpr int total = ChallengeUtil::GetLifeTotal();
        SetNumber(PartOf(side, panel, "ScoreBoxPlayer"), score);
        // The panel shows life left out of the total, summed over the slots, whereas `ShowResults`
        // shows the life lost in one slot.
        SetText(PartOf(side, panel, "HeartBoxPlayer"), fmt::format("{}/{}", total - lostLife, total));
    };
    const int score1 = ChallengeUtil::GetScoreTotalPlayer1(challenge);
    const int score2 = ChallengeUtil::GetScoreTotalPlayer2(challenge);
    show(Side::P1, score1, ChallengeUtil::GetLostLifePlayer1(challenge));
    show(Side::P2, score2, ChallengeUtil::GetLostLifePlayer2(challenge));
    // Both comparisons are strict, so at a tie neither portrait changes.
    if (score1 > score2) SetSprite(Part(panel, "CharPhoto1"), std::move(leadingPlayer1));
    if (score2 > score1) SetSprite(Part(panel, "CharPhoto2"), std::move(leadingPlayer2));
    return panel;
}

// Returns the name of the child of "Right_ButtonContent" to show, or an empty string for none. The
// order of the checks matters: a refusal outranks everything, and a missing opponent or missing
// levels outrank the status.
std::string_view NextStep(const Challenge& challenge) {
    const bool inviter = ChallengeUtil::IsSelfPlayer1(challenge);
    if (challenge.status == Status::REFUSE) return "Text_ChallengeRefused";
    if (!challenge.HasOpponent()) return "Text_PleaseAddPlayer";
    // Only the local player's own levels are looked at here. While they are missing, the inviter
    // is told to select them and the invited player gets the refusal content instead of the accept
    // button.
    if (!challenge.HasChosenLevels(ChallengeUtil::GetOwnSide(challenge))) {
        return inviter ? "Text_PleaseSelectLevel" : "Content_Refuse";
    }
    switch (challenge.status) {
        case Status::CREATING: return inviter ? "Button_SendInvitation" : "";
        case Status::WAITING: return inviter ? "Button_Cancel" : "Button_Accept";
        case Status::RUNNING:
        case Status::EXPIRED: return "Button_Surrender";
        case Status::END:
            // The winner is compared with the public id alone, not with the long one that
            // `IsSelfPlayer1` also accepts.
            return challenge.playerWonUid == Saved().GetString(SavedKey::playerUid) ? "Text_ChallengeWon"
                                                                                    : "Text_ChallengeLost";
        default: return "";
    }
}

}  // namespace

bool IsUnderWayOrOver(const Challenge& challenge) {
    return challenge.status == Status::RUNNING || challenge.status == Status::EXPIRED ||
           challenge.status == Status::END;
}

// The first check that fits decides, so the order is part of the rule: refusal, then an empty
// slot, then the status.
Tile TileOf(const Challenge& challenge, int slot) {
    const Side self = ChallengeUtil::GetOwnSide(challenge);
    if (challenge.status == Status::REFUSE) return Tile::Locked;
    // This comes before the status checks, so the tiles after it can count on a level being there.
    if (challenge.slot(slot).level == 0)
        return Challenge::OwnerOf(slot) == self ? Tile::OwnChoice : Tile::OpponentsChoice;
    if (challenge.status == Status::RUNNING) {
        // Once the life for the whole challenge is used up, every filled slot shows results,
        // including those that were never played.
        const bool lifeSpent = ChallengeUtil::GetRemainingLifeCurrentPlayer(challenge) < 1;
        if (challenge.result(slot, self).done() || lifeSpent) return Tile::Results;
        // Slots are played in order: slot 1 is open at once, slot 3 only when slot 2 is done.
        // Testing for slot 1 first also keeps `result` from being asked for slot 0.
        return slot == 1 || challenge.result(slot - 1, self).done() ? Tile::Playable : Tile::Locked;
    }
    // Running has been dealt with above, so this catches expired and ended challenges.
    if (IsUnderWayOrOver(challenge)) return Tile::Results;
    // While the invitation waits for an answer, the inviter's slots are locked for both players;
    // the invited player's slots still count as chosen.
    return challenge.status == Status::WAITING && Challenge::OwnerOf(slot) == Side::P1 ? Tile::Locked : Tile::Chosen;
}

void ShowChoice(SceneObject& tile, const Challenge& challenge, int slot) {
    ShowLevel(tile, challenge, slot);
    // Must follow `ShowLevel`, which writes the record's name for player 2 into the same label.
    if (!challenge.HasOpponent()) SetText(Part(tile, "TextPlayerName2"), "PLAYER 2");
}

void ShowResults(SceneObject& tile, const Challenge& challenge, int slot) {
    ShowLevel(tile, challenge, slot);
    for (const Side side : {Side::P1, Side::P2}) {
        SetNumber(PartOf(side, tile, "ScoreBoxPlayer"), challenge.result(slot, side).score);
        SetNumber(PartOf(side, tile, "HeartBoxPlayer"), challenge.result(slot, side).lostLife);
    }
    Destroy(&Part(tile, "ButtonRemove"));
}

void ShowPlayerPanel(const Challenge& challenge, Asset<Sprite> leadingPlayer1, Asset<Sprite> leadingPlayer2) {
    // Any status other than these two gets the standings, a refused or cancelled challenge
    // included.
    const bool settingUp = challenge.status == Status::CREATING || challenge.status == Status::WAITING;
    SceneObject& panel = settingUp
                             ? FillInvitationPanel(challenge)
                             : FillStandingsPanel(challenge, std::move(leadingPlayer1), std::move(leadingPlayer2));
    // The long id is a credential, and never shown.
    const bool holdsLongId = challenge.player1Uid == Saved().GetString(SavedKey::uid);
    SetText(Part(panel, "Player1UID"), holdsLongId ? Saved().GetString(SavedKey::playerUid) : challenge.player1Uid);
    ShowName(Part(panel, "Player1Name"), challenge.player1Name);
    SetText(Part(panel, "Player2UID"), challenge.player2Uid);
    ShowName(Part(panel, "Player2Name"), challenge.player2Name);
    // Activated last, when its texts are filled in. The other panel is not touched.
    panel.SetActive(true);
}

void ShowButtons(const Challenge& challenge) {
    const std::string_view shown = NextStep(challenge);
    // Children are matched by their exact name, so an empty answer from `NextStep` hides them all.
    for (SceneObject* child : Part("Right_ButtonContent").ChildrenSnapshot()) child->SetActive(child->name == shown);
}

}  // namespace Garvek::ChallengeView
