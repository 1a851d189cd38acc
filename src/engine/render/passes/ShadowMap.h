#pragma once

#include <optional>

#include "engine/render/frame/DrawList.h"
#include "engine/render/gl/Program.h"

namespace Engine {

/// How far the sunlight gets. What stands still is drawn into a map of its own only when that changes, and each frame
/// starts from a copy of it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// Leaves its own framebuffer bound.
    void Draw(const DrawList& list);
    void Bind(int unit) const;

    int size() const { return size_; }

private:
    struct Target {
        explicit Target(int size);

        Gl::Handle depth{Gl::Handle::Kind::Texture};
        Gl::Handle framebuffer{Gl::Handle::Kind::Framebuffer};
    };

    void DrawCasters(const DrawQueue& casters);

    int size_;
    Target still_, all_;
    std::optional<std::pair<std::size_t, Mat4>> stillContents_;  ///< the casters' fingerprint and the projection
    Gl::Program program_;
    Gl::Buffer instances_;
};

}  // namespace Engine
