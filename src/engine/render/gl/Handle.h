#pragma once

#include <utility>

namespace Engine::Gl {

/// Owns the name of one GL object. The context must outlive it.
class Handle {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle();

    operator unsigned() const { return name_; }

private:
    Kind kind_;
    unsigned name_ = 0;
};

}  // namespace Engine::Gl
