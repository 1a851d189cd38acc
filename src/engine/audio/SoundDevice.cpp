#include "engine/audio/SoundDevice.h"

#include <array>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Owned.h"
#include "engine/platform/SoundDecoder.h"

namespace Engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 64;
/// A longer sound is decoded while it plays: doing it at once would hold up the start of a scene.
constexpr float longestUnstreamedSeconds = 8;

int ToMixerVolume(float volume) { return CeilToInt(volume * MIX_MAX_VOLUME); }

}  // namespace

struct SoundDevice::State {
    struct Decoded {
        std::vector<float> samples;
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;  ///< points into `samples`
    };

    /// False when the one stream is taken, or the file is of a kind that cannot be streamed.
    bool Stream(Voice voice, const Sound& sound, float volume, bool loop) {
        if (Mix_PlayingMusic() || sound.file.extension() != ".ogg") return false;
        music.reset(Mix_LoadMUS(sound.file.c_str()));
        musicVoice = voice;
        Mix_VolumeMusic(ToMixerVolume(volume));
        return music && Mix_PlayMusic(music.get(), loop ? -1 : 0) == 0;
    }

    Mix_Chunk* ChunkOf(const Sound& sound) {
        Decoded& entry = decoded[sound.file];
        if (!entry.chunk) {
            entry.samples = DecodeStereo(sound.file, sampleRate);
            entry.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                                static_cast<Uint32>(entry.samples.size() * sizeof(float))));
        }
        return entry.chunk.get();
    }

    /// -1 when the voice has none.
    int ChannelOf(Voice voice) const {
        const auto place = std::ranges::find(channelVoices, voice);
        return place == channelVoices.end() ? -1 : static_cast<int>(place - channelVoices.begin());
    }

    std::map<std::filesystem::path, Decoded> decoded;
    std::array<Voice, channelCount> channelVoices{};
    Owned<Mix_Music, Mix_FreeMusic> music;
    Voice musicVoice = Voice::None;
    Limiter limiter;  ///< used on the device's thread
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    // Floats, so that the sum of many voices reaches the limiter unclipped.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0)
        return std::unique_ptr<SoundDevice>(new SoundDevice);
    Log::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
    return nullptr;
}

SoundDevice::SoundDevice() : state_(std::make_unique<State>()) {
    Mix_AllocateChannels(channelCount);
    const auto limit = [](void* limiter, Uint8* bytes, int count) {
        static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    };
    Mix_SetPostMix(limit, &state_->limiter);
}

SoundDevice::~SoundDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    state_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Start(Voice voice, const Sound& sound, float volume, bool loop) {
    if (sound.seconds > longestUnstreamedSeconds && state_->Stream(voice, sound, volume, loop)) return;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;  // one more would not be heard among so many
    state_->channelVoices[channel] = voice;
    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, state_->ChunkOf(sound), loop ? -1 : 0);
}

void SoundDevice::SetVolume(Voice voice, float volume) {
    if (voice == state_->musicVoice) Mix_VolumeMusic(ToMixerVolume(volume));
    if (const int channel = state_->ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

void SoundDevice::Stop(Voice voice) {
    if (voice == state_->musicVoice) Mix_HaltMusic();
    if (const int channel = state_->ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace Engine
