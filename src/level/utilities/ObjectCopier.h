#pragma once

#include "level/Prelude.h"

namespace Garvek {

class ObjectCopier {
public:
    /// A deep copy of the described fields; the others have their defaults.
    template <class T>
    static T Clone(const T& source) {
        static_assert(
            requires { &T::Describe; }, "The type must be serializable.");
        T copy;
        Codec<T>::Copy(source, copy, CopyMap());
        return copy;
    }
};

}  // namespace Garvek
