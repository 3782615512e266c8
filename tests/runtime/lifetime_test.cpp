/*
 * Covers what happens when lists, listeners and singletons change or die while they are in use.
 * The dispatcher tests alter subscriptions or destroy objects from inside a delivery, the LiveList
 * test edits a list during nested walks, and the last test runs two simulations in turn to see
 * singletons end and start afresh.
 */
#include "host/headless/simulation.h"
#include "runtime/live_list.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>

namespace scurrabel {
namespace {

TEST(EventDispatcher, ADeliveryReachesThoseSubscribedWhenItBegan) {
    EventDispatcher bus;
    Owner first, second;
    std::string heard;
    // The first ping gives "anb": b is still heard although it was just removed, c has to wait,
    // and the nested event is delivered at once, between a and b. The second ping then finds c
    // alone.
    bus.addEventListener("ping", first, [&] {
        heard += 'a';
        bus.removeEventListener("ping", first);
        bus.removeEventListener("ping", second);
        bus.addEventListener("ping", first, [&] { heard += 'c'; });
        bus.dispatchEventWith("nested", false, 'n');
    });
    bus.addEventListener("ping", second, [&] { heard += 'b'; });
    bus.addEventListener("nested", second, [&](const Event& event) { heard += event.dataAs<char>(); });

    bus.dispatchEventWith("ping");
    EXPECT_EQ(heard, "anb");
    bus.dispatchEventWith("ping");
    EXPECT_EQ(heard, "anbc");
}

TEST(EventDispatcher, AListenerMayDestroyItsOwnerItsSuccessorAndTheDispatcher) {
    struct Counter : Owner {
        int calls = 0;
    };
    auto bus = make<EventDispatcher>();
    auto owner = make<Counter>();
    auto successor = make<Counter>();
    const std::weak_ptr<Counter> watch = owner;
    // The reference self is used after the last outside pointer to its object is gone, so the
    // dispatcher must keep the owner and this closure alive until the call returns.
    bus->addEventListener("ping", *owner, [&, &self = *owner] {
        owner.reset();
        successor.reset();
        bus.reset();
        EXPECT_EQ(++self.calls, 1);
    });
    bus->addEventListener("ping", *successor, [] { ADD_FAILURE(); });

    bus->dispatchEventWith("ping");
    // That hold must end with the delivery, or the owner would leak.
    EXPECT_TRUE(watch.expired());
}

TEST(LiveList, AWalkMeetsWhatIsAppendedAndSkipsWhatIsRemoved) {
    char letters[] = "abcde";
    LiveList<char*> list;
    for (int index = 0; index < 4; ++index)
        list.add(&letters[index]);

    std::string met;
    // After a and b, the letters a, b and c are removed and e is added. The backward walk then
    // meets E and D, and the outer walk goes on with d and e, which gives "abEDde".
    for (const char* letter : list.walk()) {
        met += *letter;
        if (*letter != 'b')
            continue;
        for (const int gone : {0, 1, 2})
            list.remove(letters[gone]);
        list.add(&letters[4]);
        for (const char* inner : list.walkBackwards())
            met += toUpper({inner, 1});
    }
    EXPECT_EQ(met, "abEDde");
    EXPECT_EQ(list.size(), 2u);

    met.clear();
    for (const char* letter : list.walk()) {
        met += *letter;
        // Clearing during the walk also drops the e that was still to come.
        list.clear();
    }
    EXPECT_EQ(met, "d");
    EXPECT_TRUE(list.empty());
}

TEST(Program, EndsItsSingletonsInReverseAndMakesThemAnewInTheNextRun) {
    // Static, because local classes cannot use the automatic variables of their function.
    static std::string story;
    struct Inner {
        Inner() { story += "+inner"; }
        ~Inner() { story += "-inner"; }
    };
    struct Outer {
        // Inner is asked for while Outer is still being built, so Inner is finished first and ends
        // last, and Outer can rely on it in its destructor.
        Outer() { Program::singleton<Inner>(); }
        ~Outer() { story += "-outer"; }
    };
    for (int run = 0; run < 2; ++run) {
        const Simulation simulation;
        Program::singleton<Outer>();
        // This finds the Inner that Outer has already made, so the story shows it starting once
        // per run.
        Program::singleton<Inner>();
    }
    EXPECT_EQ(story, "+inner-outer-inner+inner-outer-inner");
}

} // namespace
} // namespace scurrabel
