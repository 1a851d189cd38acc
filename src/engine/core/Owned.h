#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

template <class T, auto release>
struct Releaser {
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(release), T*>)
            release(object);
        else
            release(&object);  // FFmpeg's functions also clear the caller's pointer
    }
};

/// An object of a C library, with the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

}  // namespace Engine
