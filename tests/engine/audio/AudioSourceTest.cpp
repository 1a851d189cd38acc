/*
 * Plays sounds through an AudioSource and lets the app's clock run to see when they end. Source
 * opens a scene with one speaker, and app.sounds lists the sounds that were heard, in order and
 * over the whole test.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    /// The tone lasts half a second.
    AudioSource& Source(const std::string& fields = "") {
        app.OpenObjects("- {name: Speaker, AudioSource: {clip: test/Tone, " + fields + "}}");
        return *Scene::FindComponent<AudioSource>();
    }

    TestApp app{{.files = {{"sounds/Broken.ogg", "not a sound"}}}};
};

TEST_F(AudioSourceTest, PlaysForTheLengthOfItsClipOnTheRealClockAndStartsOverWhenPlayedAgain) {
    AudioSource& source = Source();
    Time::SetScale(0);
    EXPECT_FALSE(source.IsPlaying());
    for (int time = 0; time < 2; ++time) {
        source.Play();
        // Twice 0.46 s is longer than the tone, so it still plays after the second run only
        // because Play started it over. A further 0.08 s makes 0.54 and ends it, although the time
        // scale is 0.
        app.Run(0.46);
        EXPECT_TRUE(source.IsPlaying());
    }
    app.Run(0.08);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(app.sounds(), testing::ElementsAre("test/Tone", "test/Tone"));
}

TEST_F(AudioSourceTest, ALoopPlaysWhileItsObjectIsActive) {
    AudioSource& source = Source("loop: true, playOnEnable: true");
    app.Run(3);
    EXPECT_TRUE(source.IsPlaying());
    source.object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play has no effect while the object is inactive; it is playOnEnable that starts the loop
    // again below.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, EitherVolumeSilencesIt) {
    AudioSource& source = Source();
    // Two volumes of -1 would multiply to 1, yet nothing may be heard. The list of sounds grows
    // across the cases, so the one audible case comes last.
    for (auto [own, global, heard] : {std::tuple{0.f, 1.f, 0}, {1.f, 0.f, 0}, {-1.f, -1.f, 0}, {0.5f, 0.5f, 1}}) {
        source.SetVolume(own);
        Audio::SetGlobalVolume(global);
        source.PlayOneShot(source.clip);
        EXPECT_EQ(app.sounds().size(), heard) << own << " x " << global;
    }
    EXPECT_FALSE(source.IsPlaying()) << "a one-shot does not occupy its source";
}

TEST_F(AudioSourceTest, AMissingOrBrokenSoundIsAContentError) {
    for (const char* path : {"Missing", "Broken"}) EXPECT_THROW(LoadAsset<Sound>(path), ContentError) << path;
}

}  // namespace
}  // namespace Engine
