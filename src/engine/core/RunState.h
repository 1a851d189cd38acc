#pragma once

#include <functional>
#include <utility>

namespace Engine {

void RegisterRunState(std::function<void()> reset);

/// Puts every `RunState` back to its first value. The application calls it when it ends.
void ResetRunState();

/// A static variable that lasts for one run of the application, so that a test can restart it inside one process.
/// A static `Ref` needs no wrapper: it reads as null once its scene is gone.
template <class T>
class RunState {
public:
    template <class... Args>
    explicit RunState(Args... args) : value_{args...} {
        RegisterRunState([this, args...] { value_ = T{args...}; });
    }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    T value_;
};

}  // namespace Engine
