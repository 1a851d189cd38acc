#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// A multicast event. A listener ends with its owner; a change made during a raise counts from the next one.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(Referent* owner, Listener listener) {
        Edit([&](List& list) { list.push_back({owner, std::move(listener)}); });
    }

    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Ends the owner's latest subscription.
    void Unsubscribe(const Referent* owner) {
        Edit([&](List& list) {
            const auto latest = std::find_if(list.rbegin(), list.rend(), [&](auto& s) { return s.owner == owner; });
            if (latest != list.rend()) list.erase(std::next(latest).base());
        });
    }

    void Clear() { subscriptions_.reset(); }

    void Raise(Args... args) const {
        const auto snapshot = subscriptions_;
        if (!snapshot) return;
        for (const Subscription& subscription : *snapshot)
            if (subscription.owner) subscription.listener(args...);
    }

private:
    struct Subscription {
        Ref<Referent> owner;
        Listener listener;
    };
    using List = std::vector<Subscription>;

    // Copy on write: a raise under way keeps the list that it started with, and raising never allocates.
    template <class Change>
    void Edit(Change change) {
        auto list = subscriptions_ ? std::make_shared<List>(*subscriptions_) : std::make_shared<List>();
        std::erase_if(*list, [](const Subscription& subscription) { return !subscription.owner; });
        change(*list);
        subscriptions_ = std::move(list);
    }

    std::shared_ptr<const List> subscriptions_;
};

}  // namespace Engine
