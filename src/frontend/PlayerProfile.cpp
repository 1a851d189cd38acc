#include "frontend/PlayerProfile.h"

#include "engine/core/Random.h"
#include "engine/platform/Store.h"
#include "engine/widgets/text/Utf8.h"
#include "level/state/SavedKey.h"
#include "level/utilities/Helper.h"
#include "online/ZorvaneServer.h"
#include "ui/items/ScreenParts.h"

namespace Garvek::PlayerProfile {
namespace {

constexpr int longestName = 25;

}  // namespace

void EnsureIdentity() {
    if (Saved().GetString(SavedKey::playerUid).empty())
        Saved().SetString(SavedKey::playerUid, fmt::format("ZRV{0}", Helper::RandomAlphaNumeric(8)));
    if (Saved().GetString(SavedKey::user).empty())
        Saved().SetString(SavedKey::user, std::to_string(Random::Game().Range(123'456'789, 999'999'999)));
}

TextInput& NameInput() { return ScreenParts::ComponentOf<TextInput>(ScreenParts::Part("ChangeNameUser")); }

void SaveName(std::string_view name) {
    std::u32string kept;
    int units = 0;
    for (const char32_t character : Utf8::Decode(name)) {
        units += character > 0xffff ? 2 : 1;
        if (units > longestName) break;
        kept += character;
    }
    Saved().SetString(SavedKey::user, Utf8::Encode(kept));
}

void Upload(SceneObject& host) {
    auto* server = Scene::FindComponent<ZorvaneServer>();
    (server ? *server : host.AddComponent<ZorvaneServer>()).UpdatePlayerInformation();
}

float Volume() { return Saved().GetFloat(SavedKey::volume, 1); }

bool IsMusicOn() { return Saved().GetInt(SavedKey::musicState, 1) != 0; }

}  // namespace Garvek::PlayerProfile
