#pragma once

#include "engine/platform/Calendar.h"
#include "engine/render/Sprite.h"
#include "level/Prelude.h"
#include "online/ZorvaneServer.h"
#include "online/wire/Challenge.h"

namespace Engine {
class Slider;
}

namespace Garvek {

class ChallengeContainer;

/// The screen of one challenge: composing it, answering it and playing its slots. A change that affects much of the
/// screen reloads the scene, which is built afresh from the container.
class ChallengeController : public Component {
public:
    Ref<SceneObject> LevelContent;
    Ref<SceneObject> LockedMap, PlayMap, CompletedMap, AddMapP1, AddMapP2;
    Ref<SceneObject> RightBtnSurrender;
    Ref<SceneObject> PopUpPlayerName, PopUpChallengeAmount, PopUpRefuse, PopUpCancel, PopUpChallengeInfo,
        PopUpSurrender;
    /// The portraits of a player who is in the lead.
    Asset<Sprite> player1CharPhoto2, player2CharPhoto2;

    static void Describe(Fields<ChallengeController>& fields);
    void OnStart() override;
    void OnFrame() override;

private:
    using Operation = Routine (*)(const Challenge&, ZorvaneServer::Callback);

    Challenge& challenge() const;
    bool IsAnswering() const;

    void BindControls();
    void BindQuestion(std::string_view opener, SceneObject& popup, std::function<void()> onYes);
    void ShowPlayers();
    void ShowHelp();
    void ConfirmOpponent();

    void SetUpStake();
    void BindStakeControls();
    void OpenStakePopup();
    /// Makes the slider's amount the stake, unless the player cannot pay it.
    bool TakeStake();
    void ConfirmStake();

    void CreateTile(int slot);
    SceneObject& CreateNumberedTile(const SceneObject& original, int slot);
    void CreateAddTile(int slot);
    void CreateChosenTile(int slot);
    void RememberRowPosition();
    void BeginLevel();

    /// Sends the record unless a request is under way. `onReply` says whether the reply means success.
    void Send(Operation operation, std::function<bool(const std::string&)> onReply);
    void SendInvitation();
    void Accept();
    void Leave(Operation operation, int refund);

    Ref<ZorvaneServer> zorvaneServer;
    Ref<Slider> diamondSlider;
    Ref<ChallengeContainer> challengeContainer;
    Ref<SceneObject> NotEnougDiamonds;
    int maxSliderValue = Challenge::maxStake;
    int selectedLevelIndex = 0;
    /// Empty while there is no countdown.
    std::optional<DateTime> endsAt;
    bool requestUnderWay_ = false;
};

}  // namespace Garvek
