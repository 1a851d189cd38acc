/*
 * Builds the screen of one challenge from the record in the ChallengeContainer and writes the
 * player's decisions back to it. OnStart takes the container first, since nearly every later step
 * reads the record, then binds the controls, sets up the stake slider and lays out one tile per
 * slot. A confirmed stake or an accepted invitation reloads the scene, so whatever must survive
 * goes into the container beforehand. Requests to the backend pass through Send, which lets one
 * run at a time and leaves it to the caller's onReply to judge the reply and book diamonds.
 * OnFrame runs the countdown of a running challenge.
 */
#include "online/challenges/ChallengeController.h"

#include <fmt/format.h>

#include "engine/core/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "level/navigation/LevelNameMapping.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "online/RecordHolders.h"
#include "online/Settings.h"
#include "online/challenges/ChallengeContainer.h"
#include "online/challenges/ChallengeUtil.h"
#include "online/challenges/ChallengeView.h"
#include "online/challenges/Settlement.h"
#include "online/challenges/Stake.h"
#include "online/wire/Json.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;
using Status = Challenge::ChallengeStatus;

// A stake of 0 is valid, so a stake not yet chosen needs a value below it. SendInvitation turns it
// into 0 before the record goes out.
constexpr int notChosen = -1;

// Runs for a NEW record and makes it CREATING, so a reload of the scene while composing skips this
// and keeps the choices made so far.
void BeginComposing(Challenge& challenge) {
    challenge.status = Status::CREATING;
    challenge.player1Name = Saved().GetString(SavedKey::user);
    challenge.player1Uid = Saved().GetString(SavedKey::uid);
    challenge.gameId = Settings::Current().GAME_ID;
    challenge.diamond = challenge.player1FirstDiamondBid = notChosen;
}

/// Whether an accept's reply is the challenge that was accepted, as the backend records it once accepted: running, or
/// already decided when an earlier accept's reply was lost, between the same two players. Any other record would book
/// a stake that nobody agreed to.
bool IsAcceptanceOf(const Challenge& reply, const Challenge& asked) {
    const bool accepted = reply.status == Status::RUNNING || reply.status == Status::END;
    // The stake may come back lower than the inviter's first bid but not higher: for a bid of 50,
    // replies with 50 or 20 pass, while 60 and -1 fail.
    return accepted && ChallengeUtil::SideIfOwn(reply) == Challenge::Side::P2 && reply.uid == asked.uid &&
           reply.player1Uid == asked.player1Uid && reply.diamond >= 0 && reply.diamond <= asked.player1FirstDiamondBid;
}

// Taking the x also zeroes it, so a remembered position serves one load, and the next visit starts
// where the scene has the row unless RememberRowPosition ran again.
void RestoreRowPosition(Transform& row, float& x) {
    if (x != 0) row.SetLocalPosition({std::exchange(x, 0), row.localPosition().y, 0});
}

}  // namespace

void ChallengeController::Describe(Fields<ChallengeController>& fields) {
    using Self = ChallengeController;
    // The container is a stated need because challenge() dereferences it without a check. The two
    // portraits are the fields that may be left unset.
    fields.Add("LevelContent", &Self::LevelContent)
        .Required()
        .Add("LockedMap", &Self::LockedMap)
        .Required()
        .Add("PlayMap", &Self::PlayMap)
        .Required()
        .Add("CompletedMap", &Self::CompletedMap)
        .Required()
        .Add("AddMapP1", &Self::AddMapP1)
        .Required()
        .Add("AddMapP2", &Self::AddMapP2)
        .Required()
        .Add("RightBtnSurrender", &Self::RightBtnSurrender)
        .Required()
        .Add("PopUpPlayerName", &Self::PopUpPlayerName)
        .Required()
        .Add("PopUpChallengeAmount", &Self::PopUpChallengeAmount)
        .Required()
        .Add("PopUpRefuse", &Self::PopUpRefuse)
        .Required()
        .Add("PopUpCancel", &Self::PopUpCancel)
        .Required()
        .Add("PopUpChallengeInfo", &Self::PopUpChallengeInfo)
        .Required()
        .Add("PopUpSurrender", &Self::PopUpSurrender)
        .Required()
        .Add("player1CharPhoto2", &Self::player1CharPhoto2)
        .Add("player2CharPhoto2", &Self::player2CharPhoto2)
        .NeedsInScene<ChallengeContainer>()
        .NeedsThat("CloseButton, a control in reach that leads back",
                   [](const ChallengeController& screen) { return CanBePressed(screen, "CloseButton"); })
        .Vital();
}

void ChallengeController::OnStart() {
    ShowHeader();
    NotEnougDiamonds = &Part("NotEnougDiamonds");
    // The client sits on this screen's own object, so its requests end with the screen, and the
    // `this` that their callbacks capture is still there when they run.
    zorvaneServer = &object().AddComponent<ZorvaneServer>();
    challengeContainer = ChallengeContainer::instance;
    // Must come before SetUpStake, which offers the stake button for a record that is CREATING and
    // takes a stake other than notChosen for a chosen one.
    if (challenge().status == Status::NEW) BeginComposing(challenge());

    BindControls();
    SetUpStake();
    for (int slot = 1; slot <= Challenge::slotCount; ++slot) CreateTile(slot);
    RestoreRowPosition(LevelContent->transform(), challengeContainer->transferInfo.levelContentPositionX);
    ShowPlayers();

    // Only a running challenge gets a countdown. An EXPIRED one leaves endsAt empty, which is what
    // leads OnFrame to its last branch.
    if (challenge().status == Status::RUNNING) endsAt = challenge().deviceEndedAtDate;
    if (endsAt) SetText(Part(Part("Button_Surrender"), "Timeend"), Calendar::FormatShortUs(*endsAt));
    if (TakeFirstVisit("challenge-tutorial-1")) ShowHelp();
}

void ChallengeController::OnFrame() {
    if (endsAt && *endsAt > Calendar::Now()) {
        SetText(Part(*RightBtnSurrender, "TimeRemaining"), FormatTimeLeft(*endsAt));
    } else if (endsAt) {
        // The status has to change before the screen is shown again: OnStart sets endsAt for
        // RUNNING alone, so the new screen shows the expired state instead of leaving once more.
        // An end time equal to now already counts as passed.
        challenge().status = Status::EXPIRED;
        Menu::ShowChallengeMain();
    } else if (challenge().status == Status::EXPIRED) {
        SetText(Part(*RightBtnSurrender, "TimeRemaining"), "0h 0min");
        Part("ButtonSurrenderSendRequest").SetActive(false);
    }
}

Challenge& ChallengeController::challenge() const { return challengeContainer->challenge; }

// The inviter's own sent invitation is WAITING too, so the status alone does not tell who has to
// answer.
bool ChallengeController::IsAnswering() const {
    return challenge().status == Status::WAITING && !ChallengeUtil::IsSelfPlayer1(challenge());
}

void ChallengeController::BindControls() {
    SetClick(Part("CloseButton"), *this, Menu::ShowChallenges);
    SetClick(Part("HelpButton"), *this, [this] { ShowHelp(); });
    SetClick(Part("Button_SendInvitation"), *this, [this] { SendInvitation(); });
    // The amount popup serves two purposes. BindStakeControls, which runs later in OnStart, binds
    // its OK to ConfirmStake, so the binding to Accept is made at the press and not here up front.
    SetClick(Part("Button_Accept"), *this, [this] {
        PopUpChallengeAmount->SetActive(true);
        SetClick(Part(*PopUpChallengeAmount, "ButtonOK"), *this, [this] { Accept(); });
    });

    SetClick(Part("ButtonAddPlayer2"), *this, [this] { PopUpPlayerName->SetActive(true); });
    SetClick(Part(*PopUpPlayerName, "ButtonOK"), *this, [this] { ConfirmOpponent(); });
    HideOnClick(*PopUpPlayerName, "ButtonClose", *this);

    SetClick(Part(*PopUpChallengeInfo, "ButtonYes"), *this, [this] { BeginLevel(); });
    HideOnClick(*PopUpChallengeInfo, "ButtonNo", *this);

    BindQuestion("ButtonRefuse", *PopUpRefuse, [this] { Leave(ZorvaneServer::RefuseChallenge, 0); });
    BindQuestion("ButtonSurrenderSendRequest", *PopUpSurrender,
                 [this] { Leave(ZorvaneServer::SurrenderChallenge, 0); });
    // Only a cancel brings a refund, because the inviter's stake was booked when the invitation
    // was sent. A player who refuses has booked nothing yet, and a surrender pays nothing back.
    // The bid is read at the press, not when the control is bound.
    BindQuestion("ButtonCancelChallenge", *PopUpCancel,
                 [this] { Leave(ZorvaneServer::CancelChallenge, challenge().player1FirstDiamondBid); });
}

// The popup is captured by reference, so it must be an object of the scene that lasts as long as
// the opener's click handler.
void ChallengeController::BindQuestion(std::string_view opener, SceneObject& popup, std::function<void()> onYes) {
    SetClick(Part(opener), *this, [&popup] { popup.SetActive(true); });
    SetClick(Part(popup, "ButtonYes"), *this, std::move(onYes));
    HideOnClick(popup, "ButtonNo", *this);
}

void ChallengeController::ShowPlayers() {
    ChallengeView::ShowPlayerPanel(challenge(), player1CharPhoto2, player2CharPhoto2);
    ChallengeView::ShowButtons(challenge());
}

void ChallengeController::ShowHelp() {
    ScreenParts::ShowHelp(ChallengeView::IsUnderWayOrOver(challenge()) ? "Canvas_Tutorial_Active"
                          : IsAnswering()                              ? "Canvas_Tutorial_InvitationRecieved"
                                                                       : "Canvas_Tutorial_CreateChallenge");
}

// Takes the choice that Autocomplete left on the name popup; without one the press does nothing.
// An opponent below the minimum level brings up a notice while the popup stays open for another
// choice. After a valid choice the stake popup follows directly.
void ChallengeController::ConfirmOpponent() {
    const auto* choice = PopUpPlayerName->GetComponent<PlayerDTOContainer>();
    if (!choice) return;
    if (choice->playerDTO.level < Challenge::minOpponentLevel) return ShowNotice("PopUp_OtherPlayerLvL6", *this);
    PopUpPlayerName->SetActive(false);
    challenge().player2Name = choice->playerDTO.name;
    challenge().player2Uid = choice->playerDTO.playerUid;
    // The panel and the buttons are drawn from the record, so they are refreshed once the second
    // player is in it.
    ShowPlayers();
    PopUpChallengeAmount->SetActive(true);
}

void ChallengeController::SetUpStake() {
    if (IsAnswering()) {
        // The inviter's first bid is the most an answer may stake, and IsAcceptanceOf holds the
        // reply to the same limit. A bid of 25 gives 25 at the end and, by integer division, 12 in
        // the middle; a bid of -1 gives 0. This must precede the slider steps below, which convert
        // with maxSliderValue.
        maxSliderValue = std::max(challenge().player1FirstDiamondBid, 0);
        SetNumber(Part("EndSliderValue"), maxSliderValue);
        SetNumber(Part("MiddleSliderValue"), maxSliderValue / 2);
    }
    const auto showAmount = [this](float at) {
        SetNumber(Part("SliderDiamondAmount"), Stake::AmountAt(at, maxSliderValue));
    };
    diamondSlider = &ComponentBelow<Slider>(Part("SliderContent"));
    diamondSlider->onValueChanged.Subscribe(this, showAmount);
    if (challenge().diamond != notChosen) {
        diamondSlider->SetValue(Stake::PositionOf(challenge().diamond, maxSliderValue));
        SetNumber(Part("DiamondsAmount"), challenge().diamond);
    }
    // Called by hand because without a chosen stake the slider is not set here, and the label
    // would keep the scene's text until the first drag.
    showAmount(diamondSlider->value());
    BindStakeControls();
}

void ChallengeController::BindStakeControls() {
    SetClick(Part(*PopUpChallengeAmount, "ButtonOK"), *this, [this] { ConfirmStake(); });
    HideOnClick(*PopUpChallengeAmount, "ButtonClose", *this);
    SetClick(Part(*NotEnougDiamonds, "ButtonBuy"), *this, Menu::ShowStore);
    HideOnClick(*NotEnougDiamonds, "ButtonOK", *this);

    SceneObject& opener = Part("ButtonDiamondsAmount");
    // The stake can be edited while composing or answering. In any other state the opener loses
    // its Button and its edit mark and merely displays the amount.
    if (challenge().status == Status::CREATING || IsAnswering()) {
        return SetClick(opener, *this, [this] { OpenStakePopup(); });
    }
    Destroy(opener.GetComponent<Button>());
    Part(opener, "EditMark").SetActive(false);
    if (challenge().status != Status::WAITING) SetText(Part("ChallengeAmountText"), "Challenge amount: ");
}

// Puts the slider back to the displayed amount, so a drag that was closed without OK is forgotten.
// Text that is no number counts as 0, and 0 leaves the slider where it is.
void ChallengeController::OpenStakePopup() {
    const int shown = ParseInt(TextOf(Part("DiamondsAmount"))).value_or(0);
    if (shown > 0) diamondSlider->SetValue(Stake::PositionOf(shown, maxSliderValue));
    PopUpChallengeAmount->SetActive(true);
}

// Nothing is deducted here; the balance is only compared. With 30 diamonds a stake of 30 is taken,
// while 31 opens the popup and leaves the record as it was.
bool ChallengeController::TakeStake() {
    const int amount = Stake::AmountAt(diamondSlider->value(), maxSliderValue);
    const bool affordable = Saved().GetInt(SavedKey::diamond) >= amount;
    if (affordable)
        challenge().diamond = amount;
    else
        NotEnougDiamonds->SetActive(true);
    return affordable;
}

void ChallengeController::ConfirmStake() {
    if (!TakeStake()) return;
    // An answering player's amount goes into `diamond` alone. Overwriting the first bid would
    // lower the limit that the slider takes from it after the reload.
    if (challenge().status == Status::CREATING) challenge().player1FirstDiamondBid = challenge().diamond;
    // The row goes with the scene, so its position has to be saved before the load.
    RememberRowPosition();
    Menu::Load(Scene::Name());
}

// Called for slots 1 to slotCount in turn, so the order of the calls gives the order of the row.
// Only the tiles for an own choice, a chosen level and a playable level react to a press.
void ChallengeController::CreateTile(int slot) {
    using Tile = ChallengeView::Tile;
    switch (ChallengeView::TileOf(challenge(), slot)) {
        case Tile::Locked: CreateNumberedTile(*LockedMap, slot); break;
        case Tile::OwnChoice: CreateAddTile(slot); break;
        case Tile::OpponentsChoice: Instantiate(*AddMapP2, LevelContent); break;
        case Tile::Results:
            ChallengeView::ShowResults(Instantiate(*CompletedMap, LevelContent), challenge(), slot);
            break;
        case Tile::Chosen: CreateChosenTile(slot); break;
        case Tile::Playable:
            SetClick(CreateNumberedTile(*PlayMap, slot), *this, [this, slot] {
                selectedLevelIndex = slot;
                PopUpChallengeInfo->SetActive(true);
            });
    }
}

SceneObject& ChallengeController::CreateNumberedTile(const SceneObject& original, int slot) {
    SceneObject& tile = Instantiate(original, LevelContent);
    SetText(Part(tile, "TextLevelNum"), fmt::format("Level {}", slot));
    return tile;
}

void ChallengeController::CreateAddTile(int slot) {
    SceneObject& tile = Instantiate(*AddMapP1, LevelContent);
    // While the row is being built this is the tile's place anyway. After a removal it is needed
    // to put the tile back at its slot: slot 2 goes to index 1.
    tile.SetSiblingIndex(slot - 1);
    const bool inviter = ChallengeUtil::IsSelfPlayer1(challenge());
    ShowName(Part(tile, "TextPlayerName1"), inviter ? challenge().player1Name : challenge().player2Name);
    SetClick(tile, *this, [this, slot] {
        challengeContainer->transferInfo.addLevelIndex = slot;
        RememberRowPosition();
        Menu::Load("01_Challenge_LevelSelect");
    });
}

void ChallengeController::CreateChosenTile(int slot) {
    SceneObject& tile = Instantiate(*CompletedMap, LevelContent);
    ChallengeView::ShowChoice(tile, challenge(), slot);
    // The slot is emptied before ShowButtons, which draws the buttons from the record. The old
    // tile is discarded last, as the handler that is running belongs to a button inside it.
    SetClick(Part(tile, "ButtonRemove"), *this, [this, slot, &tile] {
        CreateAddTile(slot);
        challenge().slot(slot).level = challenge().slot(slot).difficulty = 0;
        ChallengeView::ShowButtons(challenge());
        Discard(tile);
    });
}

void ChallengeController::RememberRowPosition() {
    challengeContainer->transferInfo.levelContentPositionX = LevelContent->transform().localPosition().x;
}

// The index is 0 until a playable tile is pressed, and slots count from 1. That press sets the
// index and opens the popup whose Yes leads here, so keep the two together.
void ChallengeController::BeginLevel() {
    const Challenge::Slot& slot = challenge().slot(selectedLevelIndex);
    Saved().SetString(SavedKey::nextScene, LevelNameMapping::SceneOf(slot.level));
    Saved().SetString(SavedKey::textLevelName, LevelNameMapping::TitleOf(slot.level));
    Saved().SetInt(SavedKey::difficulty, slot.difficulty);
    challengeContainer->transferInfo.selectedLevelIndex = selectedLevelIndex;
    challengeContainer->transferInfo.selectedLevel = slot.level;
    Menu::ShowTowerSelect();
}

// A press during a request is dropped. `onReply` is not called for an empty reply, and it should
// return false before it changes the record, since false lets the player send that record again.
void ChallengeController::Send(Operation operation, std::function<bool(const std::string&)> onReply) {
    if (std::exchange(requestUnderWay_, true)) return;
    zorvaneServer->StartRoutine(operation(challenge(), [this, onReply](const std::string& reply) {
        // After a success the scene is about to go, and nothing more may be sent from it.
        if (!reply.empty() && onReply(reply)) return;
        requestUnderWay_ = false;
        // Redraws the buttons from the record, as a sender may have hidden its own, the way
        // SendInvitation does.
        ChallengeView::ShowButtons(challenge());
        ShowNotice("PopUp_Error", *this);
    }));
}

void ChallengeController::SendInvitation() {
    Part("Button_SendInvitation").SetActive(false);
    // An invitation sent without a chosen stake is for 0 diamonds, so notChosen does not reach the
    // backend as a bid.
    if (challenge().player1FirstDiamondBid == notChosen) challenge().player1FirstDiamondBid = challenge().diamond = 0;
    // Noted before sending, so that a trace remains if the reply never comes. The check matches
    // the one in Send: without it, a press that Send drops would still leave a note.
    if (!requestUnderWay_) Settlement::NoteInvitation(challenge());
    Send(ZorvaneServer::SendChallengeInvitation, [this](const std::string& reply) {
        // Any other text, such as a proxy's page, made no challenge.
        if (!Challenge::IsUid(reply)) return false;
        Settlement::BookInvitation(challenge());
        SceneObject& popup = Part("PopUp_RequestSent");
        popup.SetActive(true);
        SetClick(Part(popup, "ButtonOK"), *this, Menu::ShowChallenges);
        return true;
    });
}

void ChallengeController::Accept() {
    // The request check comes first because TakeStake writes to the record, which must keep its
    // stake while a request for it is under way.
    if (requestUnderWay_ || !TakeStake()) return;
    Send(ZorvaneServer::AcceptChallenge, [this](const std::string& reply) {
        const auto accepted = FromJson<Challenge>(reply);
        if (!accepted || !IsAcceptanceOf(*accepted, challenge())) return false;
        // The whole record is replaced, so the end time is set after this, and the amount booked
        // is the backend's and not the slider's. A reply with a stake of 20 books -20.
        challenge() = *accepted;
        challenge().SetDeviceEndTime(Calendar::Now());
        BookDiamonds(-std::max(challenge().diamond, 0));
        Menu::Load(Scene::Name());
        return true;
    });
}

void ChallengeController::Leave(Operation operation, int refund) {
    Send(operation, [this, refund](const std::string& reply) {
        if (reply != challenge().uid) return false;
        // The refund only decides whether to pay back; Settlement gets the record and not the
        // amount. Paying after the confirmed reply keeps a failed cancel from returning a stake
        // that is still in play.
        if (refund > 0) Settlement::PayBackCancelled(challenge());
        Menu::ShowChallenges();
        return true;
    });
}

}  // namespace Garvek
