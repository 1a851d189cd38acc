#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

/// A linked pair of shaders.
class Program {
public:
    /// Both sources are put behind the version line, high precision and `prelude`. Throws `std::runtime_error`.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const;

    // The program must be in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* uniform, const Mat4& value) const;

private:
    int Locate(const char* uniform) const;

    Handle handle_{Handle::Kind::Program};
};

}  // namespace Engine::Gl
