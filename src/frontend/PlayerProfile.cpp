/*
 * Reads and writes the player's identity and preferences in the saved store, which is the only
 * state these functions share; `Upload` then has the backend client send the record.
 */
#include "frontend/PlayerProfile.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Store.h"
#include "level/state/SavedKey.h"
#include "level/utilities/Helper.h"
#include "online/ZorvaneServer.h"
#include "ui/items/ScreenParts.h"

namespace Garvek::PlayerProfile {
namespace {

/// In UTF-16 units, as older stores hold it; the backend takes 100 bytes, which that many always fit.
constexpr std::size_t longestName = 25;

}  // namespace

// The two values are checked apart, so a saved one is kept while the other is made up. An empty
// name saved by `SaveName` is replaced here too.
void EnsureIdentity() {
    if (Saved().GetString(SavedKey::playerUid).empty())
        Saved().SetString(SavedKey::playerUid, fmt::format("ZRV{0}", Helper::RandomAlphaNumeric(8)));
    if (Saved().GetString(SavedKey::user).empty())
        Saved().SetString(SavedKey::user, std::to_string(Random::Game().Range(123'456'789, 999'999'999)));
}

TextInput& NameInput() { return ScreenParts::ComponentOf<TextInput>(ScreenParts::Part("ChangeNameUser")); }

void SaveName(std::string_view name) {
    const std::string valid = Utf8::Encode(Utf8::Decode(name));  // the upload's JSON takes nothing else
    // Cut after the repair, since a bad byte grows into a replacement character that counts as
    // well. 25 units take at most 75 bytes, 3 for each.
    Saved().SetString(SavedKey::user, std::string(Characters::FittingStart(valid, longestName)));
}

void Upload(SceneObject& host) {
    auto* server = Scene::FindComponent<ZorvaneServer>();
    (server ? *server : host.AddComponent<ZorvaneServer>()).UpdatePlayerInformation();
}

float Volume() { return Saved().GetFloat(SavedKey::volume, 1); }

// Music counts as on until a 0 is saved.
bool IsMusicOn() { return Saved().GetInt(SavedKey::musicState, 1) != 0; }

}  // namespace Garvek::PlayerProfile
