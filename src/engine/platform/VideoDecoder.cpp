/*
 * Turns the pictures of a clip into RGBA bitmaps at the pace of the caller's clock. `AdvanceTo`
 * reads one frame ahead in `upcoming_`, keeps the latest one that is due in the `Converter`, and
 * converts that one alone, so pictures that are passed over cost no conversion.
 */
#include "engine/platform/VideoDecoder.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "engine/core/Owned.h"

namespace Engine {

struct VideoDecoder::Converter {
    void Keep(const AVFrame& frame) {
        // `av_frame_ref` expects an empty target; without this the buffers of the picture held
        // before would leak.
        av_frame_unref(kept.get());
        av_frame_ref(kept.get(), &frame);
    }

    std::shared_ptr<const Bitmap> ToBitmap() {
        const int width = kept->width, height = kept->height, stride = width * 4;
        // `sws_getCachedContext` reuses the old context or frees it, so ownership has to be
        // released to it first; otherwise it could be freed twice.
        scaler.reset(sws_getCachedContext(scaler.release(), width, height, static_cast<AVPixelFormat>(kept->format),
                                          width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) return nullptr;
        const int* colours = sws_getCoefficients(kept->colorspace);
        constexpr int unchanged = 1 << 16;
        // Contrast and saturation are in 16.16 fixed point, where 1 << 16 means 1.0. The output
        // always has the full range of 0 to 255.
        sws_setColorspaceDetails(scaler.get(), colours, kept->color_range == AVCOL_RANGE_JPEG, colours, 1, 0, unchanged,
                                 unchanged);

        // The converter writes whole blocks of pixels, which may reach past the last row's end.
        constexpr std::size_t slack = 64;
        const std::size_t size = static_cast<std::size_t>(stride) * height;
        auto bitmap = std::make_shared<Bitmap>(Bitmap{width, height, std::vector<std::uint8_t>(size + slack)});
        std::uint8_t* const planes[4] = {bitmap->pixels.data()};
        const int strides[4] = {stride};
        sws_scale(scaler.get(), kept->data, kept->linesize, 0, height, planes, strides);
        bitmap->pixels.resize(size);
        return bitmap;
    }

    Owned<AVFrame, av_frame_free> kept{av_frame_alloc()};
    Owned<SwsContext, sws_freeContext> scaler;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : stream_(file, MediaStream::Kind::Pictures) {}

VideoDecoder::~VideoDecoder() = default;

std::shared_ptr<const Bitmap> VideoDecoder::AdvanceTo(double time) {
    if (!converter_) {
        converter_ = std::make_unique<Converter>();
        upcoming_ = stream_.NextFrame();
        // Lets the first call give a picture even when the clip's first one is stamped later than
        // `time`, say 0.04 against 0.
        if (upcoming_) time = std::max(time, stream_.TimeOf(*upcoming_));
    }
    bool advanced = false;
    // With pictures at 0, 0.04, 0.08 and 0.12, a first call for 0.1 keeps the third and leaves the
    // fourth in `upcoming_`.
    for (; upcoming_ && stream_.TimeOf(*upcoming_) <= time; upcoming_ = stream_.NextFrame()) {
        converter_->Keep(*upcoming_);
        advanced = true;
    }
    return advanced ? converter_->ToBitmap() : nullptr;
}

}  // namespace Engine
