/*
 * Covers the volume and music settings, the player's name and the copied id. Restart followed by
 * Open proves that a setting was stored and is applied on starting, before the settings are
 * opened. The names are limited to 25 UTF-16 units, and both the text field and the saving step
 * apply the limit without splitting a visible character.
 */
#include "engine/audio/AudioSource.h"
#include "engine/widgets/TextInput.h"
#include "frontend/MenuGame.h"

namespace Garvek {
namespace {

using SettingsScreen = MenuGame;

TEST_F(SettingsScreen, VolumeAndMusicActAtOnceAndLastBeyondARestart) {
    // Finds the source again on each call, because reopening the scene replaces its objects.
    const auto musicVolume = [&] { return Find("SFX_SceneMusic").GetComponent<AudioSource>()->volume(); };
    Open("01_MainMenu");
    Tap("ButtonSettings");
    EXPECT_EQ(store().GetInt("musicstate"), 1);
    // The middle of the track stands for half volume.
    Click(Find("Slider_Volume/Track").transform().position());
    Click("MusicSwitch");
    EXPECT_NEAR(Audio::GlobalVolume(), 0.5, 0.01);
    EXPECT_EQ(musicVolume(), 0);

    Restart();
    Open("01_MainMenu");
    EXPECT_NEAR(Audio::GlobalVolume(), 0.5, 0.01);
    EXPECT_EQ(musicVolume(), 0);
    Tap("ButtonSettings");
    EXPECT_EQ(SpriteOf(Find("ToggleIndicator")), "SwitchKnobOff");
    EXPECT_EQ(Find("ToggleIndicator").transform().localPosition().x, -26);
    Click("MusicSwitch");
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(SettingsScreen, ANameIsKeptToTwentyFiveUnitsAndNeverCutInsideACharacter) {
    const std::string most(24, 'a');
    // After 24 letters one unit is left: é fits, an emoji of two units does not and is dropped
    // whole. An e with a combining accent is two units but one character, so it goes entirely too.
    // The thumb with its skin tone takes four, which makes 26 after 22 letters.
    const std::pair<std::string, std::string> cases[] = {{"", "Ann"},
                                                         {most + "é", most + "é"},
                                                         {most + "bcdefg", most + "b"},
                                                         {most + "😀", most},
                                                         {"😀" + most, "😀" + most.substr(1)},
                                                         {most + "e\u0301", most},
                                                         {most.substr(2) + "👍🏽", most.substr(2)}};
    Open("08_Settings");
    // Lifts the field's own limit, so the whole text arrives and the cut has to happen on saving.
    Find("ChangeNameUser").GetComponent<TextInput>()->limit = 0;
    for (const auto& [typed, saved] : cases) {
        Tap("ButtonChangeName");
        // Clears the old name. This matters for the empty case, where nothing is typed over it.
        PressKey(Key::Delete);
        Type(typed);
        Tap("ButtonConfirm");
        EXPECT_EQ(store().GetString("User"), saved);
        EXPECT_EQ(TextOf("User"), saved);
        // Nothing removes the key between cases, so the empty name has to come first to show that
        // it marks nothing as changed.
        EXPECT_EQ(store().HasKey("IsDirty"), !typed.empty());
    }
}

TEST_F(SettingsScreen, TheNameSavedIsTheNameThatTheFieldShows) {
    const auto times = [](int count, const std::string& text) {
        std::string repeated;
        while (count-- > 0) repeated += text;
        return repeated;
    };
    const std::string most(20, 'a');
    // Here the field keeps its limit. Twelve emoji are 24 units and a thirteenth would make 26.
    // The family is one character of 8 units and does not fit after 20 letters; the thumb fits
    // with 4, but the accented e would then make 26.
    const std::pair<std::string, std::string> cases[] = {{times(30, "😀"), times(12, "😀")},
                                                         {most + "👨‍👩‍👧", most},
                                                         {most + "👍🏽e\u0301", most + "👍🏽"}};
    Open("08_Settings");
    for (const auto& [typed, shown] : cases) {
        Tap("ButtonChangeName");
        Type(typed);
        EXPECT_EQ(TextOf("ChangeNameUser"), shown);
        Tap("ButtonConfirm");
        EXPECT_EQ(store().GetString("User"), shown);
    }
}

TEST_F(SettingsScreen, CancelKeepsTheName) {
    Follow("08_Settings", "ButtonChangeName");
    Type("Bob");
    Tap("ButtonCancel");
    EXPECT_FALSE(IsShown("ChangeNamePopUp"));
    EXPECT_EQ(store().GetString("User"), "Ann");
}

TEST_F(SettingsScreen, CopiesThePublicIdAndSaysSo) {
    Follow("08_Settings", "ButtonCopyClipboard");
    EXPECT_EQ(clipboard(), "ANN");
    EXPECT_EQ(TextOf("UIMessage/Message"), "Unique ID copied to clipboad");
}

}  // namespace
}  // namespace Garvek
