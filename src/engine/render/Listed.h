#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A component of class `T` that can be found, while it is enabled, without a walk through the scene.
template <class T>
class Listed : public Component {
public:
    void OnEnable() override { enabledOnes_.Add(static_cast<T*>(this), seat_); }
    void OnDisable() override { enabledOnes_.Remove(seat_); }

    /// In the order in which they were enabled.
    template <class Visit>
    static void ForEachEnabled(Visit&& visit) {
        enabledOnes_.ForEach(visit);
    }

    static T* FirstEnabled(bool (*matches)(const T&) = nullptr) {
        T* first = nullptr;
        ForEachEnabled([&](T& candidate) {
            if (!first && (!matches || matches(candidate))) first = &candidate;
        });
        return first;
    }

private:
    static inline Roster<T> enabledOnes_;

    Seat seat_;
};

}  // namespace Engine
