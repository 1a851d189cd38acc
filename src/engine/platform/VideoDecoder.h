#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/MediaStream.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// One pass through the pictures of a clip.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    /// 0 for a file that cannot be played.
    double seconds() const { return stream_.seconds(); }

    /// The latest picture that is due by `time`; null when that is the one given before.
    std::shared_ptr<const Bitmap> AdvanceTo(double time);

private:
    struct Converter;

    MediaStream stream_;
    const AVFrame* upcoming_ = nullptr;
    std::unique_ptr<Converter> converter_;  ///< made for the first picture
};

}  // namespace Engine
