#pragma once

#include <filesystem>
#include <memory>

struct AVFrame;

namespace Engine {

/// The pictures or the sound of a WebM or Ogg file, decoded frame by frame.
class MediaStream {
public:
    enum class Kind { Pictures, Sound };

    /// Reads no more than the file's headers.
    MediaStream(const std::filesystem::path& file, Kind kind);
    ~MediaStream();

    /// False when the file is unreadable or has no stream of that kind.
    bool exists() const;
    double seconds() const;

    /// Valid until the next call; null at the end, or where the file is damaged.
    const AVFrame* NextFrame();
    /// Seconds from the start.
    double TimeOf(const AVFrame& frame) const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace Engine
