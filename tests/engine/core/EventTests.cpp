/*
 * Adds, removes and raises handlers, and reads from what each listener heard who was called and
 * how often. A handler can be a method, a lambda held by a Subscription or a lambda tied to an
 * owner, and each kind has its own way out. The hardest case changes the event, and even destroys
 * it, during a dispatch.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>

namespace Bramblewick {
namespace {

using testing::ElementsAre;

struct Listener : Living {
    void Hear(int value) { Heard.push_back(value); }
    std::vector<int> Heard;
};

TEST(EventTest, DuplicatesCountAndOneRemovalTakesOutOne) {
    Event<int> event;
    Listener listener;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    event.Raise(1);
    // Two equal entries heard 1 twice; after one removal a single entry is left to hear 2.
    event.Remove(&listener, &Listener::Hear);
    event.Raise(2);
    EXPECT_THAT(listener.Heard, ElementsAre(1, 1, 2));
}

TEST(EventTest, ADispatchRunsOverASnapshotButSkipsOwnersThatDied) {
    auto event = std::make_unique<Event<int>>();
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    // Runs first because it was added first. The removed listener still hears this raise and the
    // added one does not, but the destroyed one must be skipped, since calling it would touch
    // freed memory. The dispatch must also outlive the event itself.
    const Subscription first = event->Subscribe([&](int) {
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        destroyed.reset();
        event.reset();
    });
    event->Add(destroyed.get(), &Listener::Hear);
    event->Add(&removed, &Listener::Hear);

    event->Raise(1);

    EXPECT_THAT(removed.Heard, ElementsAre(1));
    EXPECT_THAT(added.Heard, ElementsAre());
}

TEST(EventTest, LambdasEndWithTheirTokenOrOwner) {
    Event<> event;
    Listener owner;
    Subscription token = event.Subscribe([&] { owner.Hear(1); });
    event.Add(&owner, [&] { owner.Hear(2); });
    event.Raise();
    token.Reset();
    event.Raise();
    // Takes out the owner's lambda, which has no token to reset.
    event.RemoveAll(&owner);
    event.Raise();
    EXPECT_THAT(owner.Heard, ElementsAre(1, 2, 2));
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, OneRemovalUnderAnOwnerTakesOutItsLatestHandler) {
    Event<> event;
    Listener owner;
    Listener other;
    event.Add(&owner, [&] { owner.Hear(1); });
    event.Add(&other, [&] { other.Hear(0); });
    event.Add(&owner, [&] { owner.Hear(2); });
    event.RemoveLatest(&owner);
    event.Raise();
    event.RemoveLatest(&owner);
    // By now the owner has no handler left, so this must do nothing and leave the other listener
    // in place.
    event.RemoveLatest(&owner);
    event.Raise();
    EXPECT_THAT(owner.Heard, ElementsAre(1));
    EXPECT_THAT(other.Heard, ElementsAre(0, 0));
}

} // namespace
} // namespace Bramblewick
