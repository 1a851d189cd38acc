/*
 * Fills in missing saved values, uploads the player's record and then plays the intro, whose end
 * leads to the main menu. The order in OnStart matters: first-run values, country and identity are
 * settled before the upload starts.
 */
#include "frontend/start/IntroController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Store.h"
#include "frontend/PlayerProfile.h"
#include "level/navigation/Menu.h"
#include "level/state/SavedKey.h"
#include "online/ZorvaneServer.h"
#include "ui/items/ScreenParts.h"

namespace Garvek {
namespace {

constexpr int firstRunDiamonds = 0x5000000;
constexpr float secondsBeforeSkip = 8;

void PrepareFirstRun() {
    if (!ScreenParts::TakeFirstVisit("GameInit")) return;
    // Only a balance of zero is filled, so diamonds that are already saved survive a first visit.
    if (Saved().GetInt(SavedKey::diamond) == 0) Saved().SetInt(SavedKey::diamond, firstRunDiamonds);
    if (!Saved().HasKey(SavedKey::highestLevel)) Saved().SetInt(SavedKey::highestLevel, 0);
    Saved().SetInt(SavedKey::isDirty, 1);
}

void EnsureCountry() {
    if (!Saved().GetString(SavedKey::country).empty()) return;
    const std::string region = Calendar::RegionCode();
    // This runs only while no country is saved; whatever is stored here is kept on later starts.
    Saved().SetString(SavedKey::country, region.empty() || EqualsIgnoringCase(region, "ivc") ? "CHE" : region);
}

}  // namespace

void IntroController::Describe(Fields<IntroController>& fields) {
    fields.Add("clip", &IntroController::clip).Add("skipBtn", &IntroController::skipBtn).Required().Vital();
}

void IntroController::OnStart() {
    Audio::SetGlobalVolume(PlayerProfile::Volume());
    PrepareFirstRun();
    EnsureCountry();
    PlayerProfile::EnsureIdentity();
    object().AddComponent<ZorvaneServer>().UpdatePlayerInformation();
    PlayVideo();
}

void IntroController::OnFrame() {
    // The button is dereferenced without a test, which relies on `skipBtn` being marked Required
    // in Describe.
    if (Time::Now() > secondsBeforeSkip) skipBtn->SetActive(true);
}

void IntroController::EndReached() { Menu::MainMenu(); }

void IntroController::PlayVideo() {
    auto& player = ScreenParts::Part("Main Camera").AddComponent<VideoPlayer>();
    player.clip = clip;
    player.volume = PlayerProfile::IsMusicOn() ? PlayerProfile::Volume() : 0;
    // Subscribed before Play, so that the end of even a very short clip is noticed.
    player.onEndReached.Subscribe(this, &IntroController::EndReached);
    player.Play();
}

}  // namespace Garvek
