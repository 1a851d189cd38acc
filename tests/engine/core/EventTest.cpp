/*
 * Checks that references and subscriptions end with the object they belong to, and that an event
 * can be changed while it is being raised.
 */
#include "engine/core/Event.h"

#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Owner : Referent {};

TEST(Ref, StaysNullWhenAnotherReferentTakesTheDeadOnesPlace) {
    auto first = std::make_unique<Owner>();
    const Ref<Owner> ref = first.get();
    EXPECT_EQ(ref.get(), first.get());
    first.reset();
    // The new owner may be given the address of the dead one, so comparing addresses would not be
    // enough.
    const auto second = std::make_unique<Owner>();
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(Event, AChangeDuringARaiseCountsFromTheNextOne) {
    Event<> event;
    Owner a, b, c;
    std::string calls;
    event.Subscribe(&a, [&] {
        calls += 'a';
        event.Unsubscribe(&a);
        event.Unsubscribe(&b);
        event.Subscribe(&c, [&] { calls += 'c'; });
    });
    event.Subscribe(&b, [&] { calls += 'b'; });
    // The first raise still calls b, but not yet c, and gives "ab"; the second calls only c.
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "abc");
}

TEST(Event, SubscriptionsCountSinglyAndEndWithTheirOwner) {
    Event<int> event;
    auto owner = std::make_unique<Owner>();
    int sum = 0;
    for (int i = 0; i < 3; ++i) event.Subscribe(owner.get(), [&](int amount) { sum += amount; });
    event.Unsubscribe(owner.get());
    event.Raise(1);
    owner.reset();
    event.Raise(10);
    // One of three subscriptions was taken back, so Raise(1) adds 2, and Raise(10) adds nothing
    // once the owner is gone.
    EXPECT_EQ(sum, 2);
}

}  // namespace
}  // namespace Engine
