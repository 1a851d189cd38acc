/*
 * Checks that VideoPlayer shows the right picture at the right time, reports start and end, and
 * plays its sound. Play opens a scene with a camera and a player and collects the player's events.
 * The tests then run the app for a while and look at a screenshot, the events or the sounds. The
 * clips change colour as they go, so one pixel tells roughly where playback is.
 */
#include "engine/platform/VideoPlayer.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/SoundDecoder.h"
#include "engine/render/Camera.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// The clips last a second: red, then blue, over a tone.
constexpr const char* clips[] = {"test/Vp9Opus", "test/Vp8Vorbis"};

class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayer& Play(const std::string& clip) {
        app.OpenObjects("- {name: Screen, tag: MainCamera, Camera: {}, VideoPlayer: {clip: " + clip + "}}");
        VideoPlayer& player = *Scene::FindComponent<VideoPlayer>();
        // Subscribed before Play, so that no event can pass unheard. The player is returned before
        // a frame has run, which lets a test still set loop or volume.
        player.onStarted.Subscribe(&player, [this] { events.push_back("started"); });
        player.onEndReached.Subscribe(&player, [this] { events.push_back("end"); });
        player.Play();
        return player;
    }

    std::string ColourOnScreen() {
        const Bitmap picture = app.Screenshot();
        // The middle pixel at four bytes each: on 64 by 36 that is (18 * 64 + 32) * 4 = 4736.
        const std::uint8_t* pixel = &picture.pixels[(picture.height / 2 * picture.width + picture.width / 2) * 4];
        // The limits leave some room, because lossy video does not give back pure colours.
        return pixel[0] > 240 && pixel[2] < 15 ? "red" : pixel[2] > 240 && pixel[0] < 15 ? "blue" : "other";
    }

    TestApp app{{.width = 64, .height = 36, .files = {{"video/Broken.webm", "not a video"}}}};
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, ShowsThePictureThatIsDueOnTheRealClock) {
    // Game time stands still, so the pictures can advance by the real clock alone.
    Time::SetScale(0);
    for (const char* clip : clips) {
        Play(clip).loop = true;
        EXPECT_EQ(ColourOnScreen(), "red") << clip;
        app.Run(0.7);
        EXPECT_EQ(ColourOnScreen(), "blue") << clip;
        // After 1.2 seconds in all, the looping clip is 0.2 seconds into its second round and red
        // again.
        app.Run(0.5);
        EXPECT_EQ(ColourOnScreen(), "red") << clip;
    }
}

TEST_F(VideoPlayerTest, EndsOnceWithoutDecodingWhatNobodySees) {
    Play(clips[0]);
    app.Run(0.9);
    EXPECT_THAT(events, ElementsAre("started"));
    app.Run(3);
    EXPECT_THAT(events, ElementsAre("started", "end"));
    // After the end, the camera no longer holds a picture of the video.
    EXPECT_EQ(Camera::Main()->nearPlanePicture, nullptr);
}

TEST_F(VideoPlayerTest, AClipThatCannotBePlayedEndsAtOnceSoThatNobodyWaitsForIt) {
    // Looping must not keep a broken clip waiting or make it end again and again.
    Play("Broken").loop = true;
    app.Run(1);
    EXPECT_THAT(events, ElementsAre("end"));
    EXPECT_TRUE(app.Logged("cannot be played"));
}

TEST_F(VideoPlayerTest, ItsSoundGoesByItsOwnVolumeAlone) {
    Play(clips[0]).volume = 0;
    app.RunFrames();
    EXPECT_TRUE(app.sounds().empty());

    // The global volume is silenced, yet the video's sound still plays, unlike with a volume of 0
    // of its own.
    Audio::SetGlobalVolume(0);
    Play(clips[0]);
    app.RunFrames();
    EXPECT_THAT(app.sounds(), ElementsAre("video/test/Vp9Opus.webm"));
}

TEST_F(VideoPlayerTest, ItsSoundDecodesAtFullLengthAndLevel) {
    for (const char* clip : clips) {
        const std::vector<float> samples = DecodeStereo(LoadAsset<VideoClip>(clip)->file, 8000);
        // One second of stereo at 8000 Hz is 16,000 samples. This has to hold before the next line
        // takes its part of them.
        ASSERT_NEAR(samples.size(), 2 * 8000, 400) << clip;
        // Looks at the middle half second, from 0.25 to 0.75, away from the edges of the clip.
        EXPECT_NEAR(std::ranges::max(std::span(samples).subspan(4000, 8000)), 0.5, 0.1) << clip;
    }
}

}  // namespace
}  // namespace Engine
