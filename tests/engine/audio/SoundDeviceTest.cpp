#include "engine/audio/SoundDevice.h"

#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

/// Listens to the real output, which SDL writes to a file. The tones peak at 0.5.
class SoundDeviceTest : public testing::Test {
protected:
    SoundDeviceTest() { mixer.Connect(device.get()); }

    /// A stretch of output that was mixed after this call began.
    std::vector<float> Listen() {
        constexpr std::size_t alreadyMixed = 32768, wanted = 32768;
        const std::size_t start = (std::filesystem::file_size(output) + alreadyMixed) / sizeof(float) * sizeof(float);
        while (std::filesystem::file_size(output) < start + wanted)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<float> samples(wanted / sizeof(float));
        std::memcpy(samples.data(), folder.Read(output).data() + start, wanted);
        return samples;
    }

    float Peak() { return std::ranges::max(Listen()); }

    TestApp app;
    TempFolder folder;
    std::filesystem::path output = folder.path() / "output";
    ScopedVariable variables[2] = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", output}};
    std::unique_ptr<SoundDevice> device = SoundDevice::Open();
    Mixer mixer;
};

TEST_F(SoundDeviceTest, EffectsAndStreamedMusicFollowBothVolumesUntilStopped) {
    for (const char* path : {"test/Tone", "test/LongTone"}) {
        mixer.SetGlobalVolume(1);
        const Voice voice = mixer.Play(LoadAsset<Sound>(path), {.loop = true});
        EXPECT_NEAR(Peak(), 0.5, 0.08) << path;
        mixer.SetVolume(voice, 0.5);
        mixer.SetGlobalVolume(0.5);
        EXPECT_NEAR(Peak(), 0.125, 0.02) << path;
        mixer.Stop(voice);
        EXPECT_EQ(Peak(), 0) << path;
    }
}

TEST_F(SoundDeviceTest, TwentyVoicesAreTurnedDownRatherThanClipped) {
    const Asset<Sound> tone = LoadAsset<Sound>("test/Tone");
    for (int voice = 0; voice < 20; ++voice) mixer.Play(tone, {.loop = true});
    const std::vector<float> samples = Listen();
    EXPECT_NEAR(std::ranges::max(samples), Limiter::ceiling, 0.01);
    // A clipped tone would be all but square, and spend most of its time at the top.
    EXPECT_LT(std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 0.9f; }), samples.size() / 2);
}

}  // namespace
}  // namespace Engine
