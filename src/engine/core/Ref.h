#pragma once

#include <cstdint>

namespace Engine {

/// The base of everything that a `Ref` can point at.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent();
    ~Referent();

private:
    template <class T>
    friend class Ref;

    std::uint32_t* generation_;  ///< a cell that outlives this and is handed to the next referent
};

/// A handle that reads as null once its target is gone. `T` may be incomplete except where a pointer is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(decltype(nullptr)) {}
    Ref(T* target) : target_(target) {
        if (target) expected_ = *(generation_ = static_cast<const Referent*>(target)->generation_);
    }

    T* get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    template <class U>
    friend bool operator==(const Ref& a, U* b) {
        return a.get() == b;
    }
    friend bool operator==(const Ref& a, decltype(nullptr)) { return !a.get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t expected_ = 0;
};

}  // namespace Engine
