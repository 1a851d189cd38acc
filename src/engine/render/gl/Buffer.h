#pragma once

#include <cstddef>
#include <span>

#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

/// Vertices, instances or indices in the driver's memory.
class Buffer {
public:
    enum class Usage { Once, EveryFrame };

    /// Replaces the contents with those of a vector, array or span.
    template <class Items>
    void Upload(const Items& items, Usage usage = Usage::EveryFrame) {
        UploadBytes(std::as_bytes(std::span(items)), usage);
    }

    const Handle& handle() const { return handle_; }

private:
    void UploadBytes(std::span<const std::byte> bytes, Usage usage);

    Handle handle_{Handle::Kind::Buffer};
};

}  // namespace Engine::Gl
