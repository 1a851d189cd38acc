/*
 * Decodes one stream of a media file with FFmpeg, on demand. The constructor opens the file and
 * picks the stream; if either fails, `stream` stays null and the other methods test for that
 * through `exists`. The first `NextFrame` opens the decoder, and each call then alternates between
 * asking it for a frame and feeding it packets. Packet and frame are allocated once and reused.
 */
#include "engine/platform/MediaStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/core/Owned.h"

namespace Engine {

struct MediaStream::State {
    bool OpenDecoder() {
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        decoder.reset(avcodec_alloc_context3(codec));
        // Tells the decoder in which unit the packets' timestamps count.
        decoder->pkt_timebase = stream->time_base;
        return avcodec_parameters_to_context(decoder.get(), stream->codecpar) >= 0 &&
               avcodec_open2(decoder.get(), codec, nullptr) >= 0;
    }

    /// Hands the decoder the stream's next packet, or tells it that there is none.
    bool Feed() {
        // Packets of other streams are read and dropped. Each packet is released before the next
        // read or return, whether or not the decoder took it.
        while (av_read_frame(container.get(), packet.get()) >= 0) {
            const bool ours = packet->stream_index == stream->index;
            const bool accepted = ours && avcodec_send_packet(decoder.get(), packet.get()) >= 0;
            av_packet_unref(packet.get());
            if (ours) return accepted;
        }
        // A null packet starts draining: the decoder now gives out the frames it still holds back,
        // then reports the end.
        return avcodec_send_packet(decoder.get(), nullptr) >= 0;
    }

    Owned<AVFormatContext, avformat_close_input> container;
    // Points into `container`, which owns it. Members are destroyed in reverse order, so the
    // decoder goes before the container.
    const AVStream* stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> decoder;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame{av_frame_alloc()};
};

MediaStream::MediaStream(const std::filesystem::path& file, Kind kind) : state_(std::make_unique<State>()) {
    // This setting holds for the whole process, not just for this stream.
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* container = nullptr;
    // On failure FFmpeg frees the context itself, so ownership is taken only after success.
    if (avformat_open_input(&container, file.c_str(), nullptr, nullptr) < 0) return;
    state_->container.reset(container);
    const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    if (const int index = av_find_best_stream(container, type, -1, -1, nullptr, 0); index >= 0)
        state_->stream = container->streams[index];
}

MediaStream::~MediaStream() = default;

bool MediaStream::exists() const { return state_->stream != nullptr; }

double MediaStream::seconds() const {
    if (!exists()) return 0;
    // Ogg gives a length for each stream, WebM one for the file.
    const AVStream& stream = *state_->stream;
    // The duration counts in units of the stream's time base: 5000 at 1/1000 is 5 seconds.
    if (stream.duration > 0) return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    // An unknown duration is a large negative number, which becomes 0 here.
    return std::max(0.0, static_cast<double>(state_->container->duration) / AV_TIME_BASE);
}

const AVFrame* MediaStream::NextFrame() {
    if (!exists() || (!state_->decoder && !state_->OpenDecoder())) return nullptr;
    for (;;) {
        // `EAGAIN` means that the decoder needs more input, as one packet need not yield a frame.
        // Any other error, the end included, gives null.
        const int result = avcodec_receive_frame(state_->decoder.get(), state_->frame.get());
        if (result >= 0) return state_->frame.get();
        if (result != AVERROR(EAGAIN) || !state_->Feed()) return nullptr;
    }
}

double MediaStream::TimeOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(state_->stream->time_base);
}

}  // namespace Engine
