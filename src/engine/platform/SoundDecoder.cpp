/*
 * Turns a sound file into one block of interleaved stereo floats at the rate the caller asks for.
 * `DecodeStereo` pulls frames from a `MediaStream`, sets up one resampler from the first of them
 * and appends each converted frame to the same vector. A file that yields no frame, or whose
 * resampler cannot be made, gives an empty vector.
 */
#include "engine/platform/SoundDecoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include "engine/core/Owned.h"
#include "engine/platform/MediaStream.h"

namespace Engine {
namespace {

constexpr int channels = 2;

Owned<SwrContext, swr_free> MakeResampler(const AVFrame& frame, int sampleRate) {
    AVChannelLayout from = frame.ch_layout, stereo;
    av_channel_layout_default(&stereo, channels);
    SwrContext* created = nullptr;
    swr_alloc_set_opts2(&created, &stereo, AV_SAMPLE_FMT_FLT, sampleRate, &from,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    Owned<SwrContext, swr_free> resampler(created);
    // By itself FFmpeg would give each side of a mono sound only half its power.
    constexpr double toBothSides[channels] = {1, 1};
    // The matrix has to be set before `swr_init`, which builds the mixing from it.
    if (created && from.nb_channels == 1) swr_set_matrix(created, toBothSides, 1);
    if (created && swr_init(created) < 0) resampler.reset();
    return resampler;
}

/// No frame drains the resampler.
void Append(std::vector<float>& samples, SwrContext* resampler, const AVFrame* frame) {
    const int given = frame ? frame->nb_samples : 0;
    // An upper bound in samples per channel, counting those the resampler still holds from earlier
    // frames.
    const int room = std::max(0, swr_get_out_samples(resampler, given));
    const std::size_t start = samples.size();
    samples.resize(start + room * channels);
    auto* output = reinterpret_cast<std::uint8_t*>(samples.data() + start);
    const auto** input = frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr;
    // Cuts the vector back to what was really written: with room for 1100 and 1024 converted, 2048
    // floats stay. A negative result is an error and adds nothing.
    samples.resize(start + std::max(0, swr_convert(resampler, &output, room, input, given)) * channels);
}

}  // namespace

std::vector<float> DecodeStereo(const std::filesystem::path& file, int sampleRate) {
    MediaStream stream(file, MediaStream::Kind::Sound);
    const AVFrame* frame = stream.NextFrame();
    const auto resampler = frame ? MakeResampler(*frame, sampleRate) : nullptr;
    std::vector<float> samples;
    if (!resampler) return samples;
    for (; frame; frame = stream.NextFrame()) Append(samples, resampler.get(), frame);
    Append(samples, resampler.get(), nullptr);
    return samples;
}

}  // namespace Engine
