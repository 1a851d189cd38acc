#pragma once

#include <span>

#include "level/Prelude.h"
#include "online/wire/PlayerDTO.h"

namespace Engine {
class TextInput;
}

namespace Garvek {

/// Searches for an opponent while the player types. The choice is left as a `PlayerDTOContainer` on the name popup.
class Autocomplete : public Component {
public:
    Ref<TextInput> inputField;
    Ref<SceneObject> resultsParent;
    /// The templates of a result and of the entry that stands for none.
    Ref<SceneObject> prefab, playerNotFound;

    static void Describe(Fields<Autocomplete>& fields);
    void OnStart() override;

    void OnInputValueChanged(const std::string& newText);
    void FillResults(std::span<const PlayerDTO> playerDTOs);
    /// An empty result is the reply of a request that failed.
    void SetPlayerNotFound(bool isEmptyResult);
    void ClearResults();

private:
    void ShowReply(const std::string& reply);
    void Choose(const PlayerDTO& player);

    /// The next change of the text comes from a choice, not from the player.
    bool skipAutocomplete = false;
    Ref<SceneObject> cancelBtn;
};

}  // namespace Garvek
