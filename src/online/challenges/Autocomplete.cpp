#include "online/challenges/Autocomplete.h"

#include "engine/widgets/TextInput.h"
#include "level/state/SavedKey.h"
#include "online/RecordHolders.h"
#include "online/ZorvaneServer.h"
#include "online/challenges/ChallengeController.h"
#include "online/wire/Json.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

using namespace ScreenParts;

SceneObject& ScreenObject() { return Part("ChallengeController"); }

/// Where the choice goes. Without a controller, a lent one has no popup, and the choice stays where nothing reads it.
SceneObject& NamePopup() {
    SceneObject& screen = ScreenObject();
    const Ref<SceneObject>& popup = ComponentOf<ChallengeController>(screen).PopUpPlayerName;
    return popup ? *popup : screen;
}

/// The players of a search reply whom the player can challenge: none when the reply is no list of players.
std::vector<PlayerDTO> Opponents(const std::string& reply) {
    std::vector<PlayerDTO> players = ReadPlayerList(reply).value_or(std::vector<PlayerDTO>{});
    std::erase_if(players,
                  [](const PlayerDTO& player) { return player.playerUid == Saved().GetString(SavedKey::playerUid); });
    return players;
}

void ShowConfirmButton(bool shown) { Part("PopUp_Name/Container/ButtonOK").SetActive(shown); }

void DropChoice() {
    ShowConfirmButton(false);
    Destroy(NamePopup().GetComponent<PlayerDTOContainer>());
}

}  // namespace

void Autocomplete::Describe(Fields<Autocomplete>& fields) {
    fields.Add("inputField", &Autocomplete::inputField)
        .Required()
        .Add("resultsParent", &Autocomplete::resultsParent)
        .Required()
        .Add("prefab", &Autocomplete::prefab)
        .Required()
        .Add("playerNotFound", &Autocomplete::playerNotFound)
        .Required();
}

void Autocomplete::OnStart() {
    inputField->onValueChanged.Subscribe(this, &Autocomplete::OnInputValueChanged);
    cancelBtn = &Part(object(), "CancelBTN");
    SetClick(*cancelBtn, *this, [this] {
        inputField->SetText("");
        DropChoice();
    });
}

void Autocomplete::OnInputValueChanged(const std::string& newText) {
    ClearResults();
    if (std::exchange(skipAutocomplete, false)) return;
    DropChoice();
    cancelBtn->SetActive(!newText.empty());
    if (newText.empty()) return;
    // The client comes with the screen's controller, whose absence has been reported: a lent one would run nothing.
    if (auto* server = ScreenObject().GetComponent<ZorvaneServer>()) {
        server->StartRoutine(ZorvaneServer::GetChallengeSearchPlayerJson(
            newText, [this](const std::string& reply) { ShowReply(reply); }));
    }
}

void Autocomplete::ShowReply(const std::string& reply) {
    ClearResults();
    if (reply.size() <= std::string_view{"[]"}.size())
        SetPlayerNotFound(reply.empty());
    else
        FillResults(Opponents(reply));
}

void Autocomplete::FillResults(std::span<const PlayerDTO> playerDTOs) {
    for (const PlayerDTO& player : playerDTOs) {
        SceneObject& entry = Instantiate(*prefab, resultsParent);
        entry.AddComponent<PlayerDTOContainer>().playerDTO = player;
        ShowName(Part(entry, "AutoCompletePlayerName"), player.name);
        SetText(Part(entry, "AutoCompletePlayerUID"), player.playerUid);
        SetClick(entry, *this, [this, player] { Choose(player); });
    }
}

void Autocomplete::SetPlayerNotFound(bool isEmptyResult) {
    SceneObject& entry = Instantiate(*playerNotFound, resultsParent);
    if (isEmptyResult) SetText(Part(entry, "PlayerNotFoundText"), "please check your internet connection");
}

void Autocomplete::ClearResults() { DiscardChildren(*resultsParent); }

void Autocomplete::Choose(const PlayerDTO& player) {
    ClearResults();
    skipAutocomplete = true;
    inputField->SetText(OnOneLine(player.name));
    skipAutocomplete = false;
    // A late reply can list players again after a choice, and a second choice must replace the first.
    NamePopup().GetOrAddComponent<PlayerDTOContainer>().playerDTO = player;
    ShowConfirmButton(true);
}

}  // namespace Garvek
