/*
 * Pins the lifetime rules that the rest of the runtime builds on. An object without references
 * stays until Object::collect, a callback works only as long as its owner does, and a signal copes
 * with listeners that cancel, connect, throw or destroy it while it is calling them.
 */
#include "runtime/core/Diagnostics.hpp"
#include "runtime/core/Object.hpp"

#include <gtest/gtest.h>

namespace runtime::core {
namespace {

struct Thing : Object {
    // The passing reference takes the count up and back to zero before make has a reference of its
    // own. That must not condemn the object, nor spoil the weak reference taken here.
    Thing() : self(this) { const Ref<Thing> passing(this); }
    void count() { ++calls; }

    Weak<Thing> self;
    Ref<Thing> child;
    int calls = 0;
};

TEST(Object, OutlivesItsLastReferenceUntilTheEndOfTheFrame) {
    auto parent = make<Thing>();
    parent->child = make<Thing>();
    const Weak<Thing> child = parent->child;
    Thing* plain = parent;
    EXPECT_EQ(parent->self.get(), plain);

    parent = nullptr;
    // The object still exists although its last reference has gone, so the plain pointer is valid
    // until collect and a new reference rescues it.
    parent = plain;
    Object::collect();
    EXPECT_TRUE(child) << "a new reference within the frame saves it";

    parent = nullptr;
    EXPECT_TRUE(child);
    // Destroying the parent releases its child during the collection, and the same call must
    // destroy the child as well.
    Object::collect();
    EXPECT_FALSE(child);
}

TEST(Callback, FallsSilentWithItsOwnerAndMayOverwriteItself) {
    const auto thing = make<Thing>();
    Callback<int> callback{thing.get(), &Thing::count};
    callback(1);
    // Ends what the object owns but not the object, so the callback falls silent while the weak
    // reference still holds.
    thing->endOwned();
    callback(2);
    EXPECT_EQ(thing->calls, 1);
    EXPECT_TRUE(thing->self);

    std::string seen;
    // The function clears the variable it is being called from. Its captures must last until it
    // returns; 40 characters exceed the usual in-place buffer of a string, so a text freed too
    // early would be noticed.
    callback = {thing.get(), [&, text = std::string(40, 'x')] {
                    callback = nullptr;
                    seen = text;
                }};
    callback(3);
    EXPECT_EQ(seen.size(), 40U);
}

TEST(Signal, ListenersMayBeChangedDuringADispatch) {
    Owner owner;
    auto signal = std::make_unique<Signal<>>();
    std::string calls;
    Handle second;
    // In the first dispatch this listener cancels itself and b, and the two it connects must wait,
    // so only a and c are called. In the second, c is called and then the signal is destroyed, so
    // x is never reached: "acc".
    Handle first = signal->connect({&owner, [&] {
                                        calls += 'a';
                                        first.cancel();
                                        second.cancel();
                                        signal->connect({&owner, [&] { signal.reset(); }});
                                        signal->connect({&owner, [&] { calls += 'x'; }});
                                    }});
    second = signal->connect({&owner, [&] { calls += 'b'; }});
    signal->connect({&owner, [&] { calls += 'c'; }});

    signal->emit();
    ASSERT_TRUE(signal);
    signal->emit();
    EXPECT_EQ(calls, "acc");
    EXPECT_FALSE(signal);
}

TEST(Signal, AnExceptionIsReportedAndOnlyAFatalOneStopsTheDispatch) {
    Diagnostics diagnostics;
    Owner owner;
    std::string calls;
    diagnostics.uncaughtError.connect({&owner, [&](const std::string& message) { calls += message; }});
    Signal<> signal;
    signal.connect({&owner, [] { throw std::runtime_error("boom"); }});
    signal.connect({&owner, [&] { calls += ", next"; }});
    signal.connect({&owner, [] { throw FatalError("stop"); }});

    // The ordinary error is reported and the next listener still runs. The fatal one goes through
    // to the caller and is not counted.
    EXPECT_THROW(signal.emit(), FatalError);
    EXPECT_EQ(calls, "boom, next");
    EXPECT_EQ(diagnostics.uncaughtErrorCount(), 1);
}

} // namespace
} // namespace runtime::core
