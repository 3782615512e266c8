/*
 * Checks whom the facade's notifications reach and in what order, how a delayed send waits, is
 * replaced or is dropped, and when the lists of live objects announce a change. The fixture opens
 * a level and supplies probe views whose handlers append to one shared list. A test registers its
 * receivers, sends, runs frames if the send was delayed, and compares the list with the expected
 * sequence. Ping and pong are the only notifications that leave an entry in it.
 */
#include "display/native_stage.h"
#include "support/probe_views.h"
#include "support/test_world.h"
#include "world/controller/events/game_events.h"
#include "world/controller/managers/global_timer.h"
#include "world/controller/managers/storage_objects.h"

#include <gmock/gmock.h>

namespace scurrabel {

namespace {

using testing::ElementsAre;

// No command acts on these.
constexpr auto ping = NotificationsConsts::RESTART_LEVEL;
constexpr auto pong = NotificationsConsts::NEXT_LEVEL;

template <class Base>
struct Listener : Base {
    explicit Listener(std::function<void(const Notification&)> hear) : hear(std::move(hear)) {}
    void handleNotification(const Notification& notification) override { hear(notification); }

    std::function<void(const Notification&)> hear;
};

class Bus : public testing::Test {
protected:
    // Logs a ping as the bare name and a pong with a suffix. The name goes in before `onPing`
    // runs, so whatever a nested send logs comes after it. The handler captures the fixture and
    // must not outlive it.
    std::function<void(const Notification&)> logAs(std::string name, std::function<void()> onPing = {}) {
        return [this, name, onPing](const Notification& notification) {
            if (notification.getName() == pong)
                heard.push_back(name + " pong");
            if (notification.getName() != ping)
                return;
            heard.push_back(name);
            if (onPing)
                onPing();
        };
    }

    std::shared_ptr<ProbeElement> view(std::string name, std::function<void()> onPing = {}) {
        return showProbe(1, [&](ProbeElement& probe) {
            probe.id = name;
            probe.onNotification = logAs(name, onPing);
        });
    }

    // Declared before the world and so destroyed after it: a handler called while the world is
    // torn down still finds the list.
    std::vector<std::string> heard;
    TestWorld world;
};

TEST_F(Bus, ReachesViewsThenModelsThenControllersOnceEach) {
    // Registered in the reverse of the expected order, which shows that the kind of receiver
    // decides and not the time of registration.
    const auto controller = make<Listener<IController>>(logAs("controller"));
    appFacade().registerObject(controller);
    appFacade().registerObject(controller);
    appFacade().registerObject(make<Listener<IModel>>(logAs("model")));
    const auto first = view("first");
    view("second");
    // Registering a view again, even for another layer, neither doubles its deliveries nor moves
    // it.
    appFacade().registerObject(*first, true, world.root().layer(Layer::Interface));

    appFacade().sendNotification(ping);

    EXPECT_THAT(heard, ElementsAre("first", "second", "model", "controller"));
    EXPECT_EQ(first->parent(), world.root().layer(Layer::GamePlay1));
}

TEST_F(Bus, ReceiversMayRemoveAddAndSendDuringADelivery) {
    // Captured by reference, because `a` and `b` get their values only after the handler of `a`
    // has been made.
    std::shared_ptr<ProbeElement> a, b;
    a = view("a", [&] {
        a->destroy(true);
        b->destroy(true);
        view("late");
    });
    b = view("b");
    view("c", [] { appFacade().sendNotification(pong); });
    view("d");

    appFacade().sendNotification(ping);

    // Destroyed by `a`, `b` hears nothing. The pong sent by `c` is delivered in full before the
    // ping goes on to `d`, and `late`, added during the delivery, hears both.
    EXPECT_THAT(heard, ElementsAre("a", "c", "c pong", "d pong", "late pong", "d", "late"));
}

TEST_F(Bus, AReceiverMayEndTheLevel) {
    view("a", [] { appFacade().clearGame(); });
    view("b");

    // At 60 frames a second the delay is over after about 6 of the 20 frames. The delivery must
    // then stop at `a`, since the level is gone before `b` has its turn.
    appFacade().sendNotification(ping, {}, 0.1);
    world.frames(20);

    EXPECT_THAT(heard, ElementsAre("a"));
    EXPECT_EQ(appFacade().appBasement(), nullptr);
}

TEST_F(Bus, RemovalByIdOrClassTakesTheFirstMatchWithoutDestroyingIt) {
    const auto first = view("twin");
    const auto second = view("twin");
    const auto third = view("third");

    appFacade().sendNotification(NotificationsConsts::REMOVE_PLAY_INTERFACE, std::string_view("twin"));
    EXPECT_TRUE(first->disposed());
    EXPECT_FALSE(second->disposed());
    // With `first` gone, `second` is the earliest probe left, so removal by class takes it and
    // spares `third`.
    appFacade().sendNotification(NotificationsConsts::REMOVE_VIEW_ELEMENT_BY_CLASS, ViewClass::of<ProbeElement>());
    EXPECT_TRUE(second->disposed());
    EXPECT_EQ(first->timesDestroyed + second->timesDestroyed, 0);

    // Without removal from the stage, a destroyed view still receives notifications.
    third->destroy(false);
    appFacade().sendNotification(ping);
    EXPECT_THAT(heard, ElementsAre("third"));
}

TEST_F(Bus, TheNewerDelayedSendReplacesTheOlderAndImmediateOnesLeaveItAlone) {
    view("a");
    appFacade().sendNotification(pong, {}, 0.1);
    // One send can wait at a time. The pong would be due after about 6 frames, so the silence
    // after 20 shows that it was dropped, and the ping at about 30 shows that CREATE_HERO did not
    // disturb the wait.
    appFacade().sendNotification(ping, {}, 0.5);
    world.frames(20);
    appFacade().sendNotification(NotificationsConsts::CREATE_HERO);
    EXPECT_THAT(heard, ElementsAre());
    world.frames(100);
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(Bus, ADelayedNotificationMayParkTheNext) {
    view("a", [] { appFacade().sendNotification(pong, {}, 0.1); });
    // A negative delay has run out by the next frame. The waiting place must be free before the
    // delivery, or clearing it afterwards would discard the pong that the handler parks.
    appFacade().sendNotification(ping, {}, -1);
    world.frames();
    EXPECT_THAT(heard, ElementsAre("a"));
    world.frames(10);
    EXPECT_THAT(heard, ElementsAre("a", "a pong"));
}

TEST_F(Bus, AParkedNotificationDoesNotReachTheNextLevel) {
    appFacade().sendNotification(ping, {}, 5);
    world.leaveLevel();
    world.openLevel();
    view("a");
    // Over six seconds, so a ping that had survived the change of level would have come.
    world.frames(400);
    EXPECT_THAT(heard, ElementsAre());
}

TEST(DelayedSlot, FiresInTheRootsTickAfterTheTimeHasRunOut) {
    // Twenty-four thirtieths leave a rounding error of 0.8 s, which takes one more tick.
    for (const auto& [device, ticks] : {std::pair{"ios", 48}, std::pair{"ios-slow", 25}}) {
        SCOPED_TRACE(device);
        TestWorld world({.device = device});
        int tick = 0;
        int ticksHeardBefore = -1;
        showProbe()->onNotification = [&](const Notification& notification) {
            if (notification.getName() == NotificationsConsts::TICK_TIMER)
                ++tick;
            if (notification.getName() == ping)
                ticksHeardBefore = tick;
        };
        // The element sends from inside the first tick's update pass, as the simulation does.
        struct Sender : ProbeElement {
            void doAfterOutFunc() override {
                // Brings the element back onto the stage. Another send would replace the waiting
                // ping and begin its 0.8 s again.
                x = 0;
                appFacade().sendNotification(ping, {}, 0.8);
            }
        };
        const auto sender = make<Sender>();
        sender->x = -300;
        sender->doAfterOut = true;
        sender->outOfStageDestroyType = OutOfStage::OnlyLeft;
        sender->create(true);

        world.frames(60);

        EXPECT_EQ(ticksHeardBefore, ticks);
    }
}

TEST_F(Bus, TheClockGivesOneFixedTickAFrameWhileItRuns) {
    std::vector<double> deltas;
    showProbe()->onNotification = [&](const Notification& notification) {
        if (notification.getName() == NotificationsConsts::TICK_TIMER)
            deltas.push_back(*notification.bodyAs<double>());
    };
    world.root().resumeGame();
    world.frames();
    // The delta stays at 1/60 although the stage's rate is halved, so game time per frame does not
    // follow that rate.
    framework().stage().frameRate = 30;
    world.frames();
    world.root().pauseGame();
    world.frames(3);
    EXPECT_THAT(deltas, ElementsAre(1.0 / 60, 1.0 / 60));
}

TEST_F(Bus, LiveListsAnnounceOnlyRealChanges) {
    StorageObjects& storage = StorageObjects::getInstance();
    const Owner listener;
    int changes = 0;
    storage.addEventListener(GameEvents::UPDATE_STORAGE, listener, [&] { ++changes; });
    const auto listedAs = [](TypeObject type) {
        return showProbe(1, [type](ProbeElement& probe) {
            probe.setTypeObject(type);
            probe.className = "Probe";
        });
    };

    listedAs(TypeObject::Shell);
    const auto first = listedAs(TypeObject::Additional);
    const auto second = listedAs(TypeObject::Additional);
    storage.addObjectToList(*first);
    // The shell does not count, and neither does listing `first` a second time; the two additional
    // elements make the 2.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(storage.getAdditionalElementByClassName("Probe"), first.get());

    storage.removeObjectFromList(*first);
    first->destroy(true);
    // Taking `first` off the list is the third change; destroying it afterwards finds nothing to
    // remove and adds none.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(storage.getAdditionalElementByClassName("Probe"), second.get());
}

} // namespace

} // namespace scurrabel
