/*
 * Keeps listeners in a list that is copied before a change if a delivery is still reading it,
 * which lets listeners subscribe and unsubscribe freely while being called. An event goes first to
 * its target and then, if it bubbles, up a chain of parents collected beforehand. Subscriptions
 * whose owner has gone are skipped at once but removed at the next change to the list.
 */
#include "runtime/event_dispatcher.h"

#include <algorithm>

namespace scurrabel {

// Not altered once it is in a list, so copies of the list can share it and copy pointers alone.
struct EventDispatcher::Subscription {
    ListenerId id;
    std::string type;
    OwnerRef owner;
    std::function<void(const Event&)> listener;
};

EventDispatcher::Subscriptions& EventDispatcher::subscriptionsToChange() {
    // A use count of 1 means that this dispatcher alone holds the list; each delivery under way
    // adds one.
    if (!_subscriptions)
        _subscriptions = std::make_shared<Subscriptions>();
    else if (_subscriptions.use_count() > 1)
        _subscriptions = std::make_shared<Subscriptions>(*_subscriptions);
    // Comes after the copy, so that it cannot shift elements under a running delivery.
    std::erase_if(*_subscriptions, [](const auto& subscription) { return !subscription->owner; });
    return *_subscriptions;
}

ListenerId EventDispatcher::subscribe(std::string_view type, const Owner& owner,
                                      std::function<void(const Event&)> listener) {
    // The first id is 1, which leaves 0 for `ListenerId::None`.
    const ListenerId id{++_lastId};
    subscriptionsToChange().push_back(
        std::make_shared<Subscription>(Subscription{id, std::string(type), &owner, std::move(listener)}));
    return id;
}

template <class Test>
void EventDispatcher::unsubscribeIf(const Test& test) {
    if (_subscriptions)
        std::erase_if(subscriptionsToChange(), [&](const auto& subscription) { return test(*subscription); });
}

void EventDispatcher::removeEventListener(std::string_view type, const Owner& owner) {
    unsubscribeIf([&](const Subscription& s) { return s.owner.get() == &owner && s.type == type; });
}

void EventDispatcher::removeEventListener(ListenerId id) {
    unsubscribeIf([&](const Subscription& s) { return s.id == id; });
}

void EventDispatcher::removeEventListeners(const Owner& owner) {
    unsubscribeIf([&](const Subscription& s) { return s.owner.get() == &owner; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _subscriptions && std::any_of(_subscriptions->begin(), _subscriptions->end(),
                                         [&](const auto& s) { return s->type == type && s->owner; });
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    // With no list and no bubbling nobody can hear the event. A bubbling one must go on, since an
    // ancestor may listen.
    if (!bubbles && !_subscriptions)
        return;
    Event event(type, bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keeps a dispatcher that is under shared ownership alive even if a listener drops the last
    // other reference.
    const auto hold = weak_from_this().lock();
    event.target = this;

    // The way up is fixed beforehand: a listener may take the target off the display list.
    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    // Each pointer shares ownership of the ancestor and aims at `above`. If the lock is empty it
    // still aims there, without owning, so that ancestor is served too.
    for (auto* above = event.bubbles ? bubbleParent() : nullptr; above; above = above->bubbleParent())
        ancestors.emplace_back(above->weak_from_this().lock(), above);

    deliver(event);
    for (const auto& ancestor : ancestors)
        ancestor->deliver(event);
}

void EventDispatcher::deliver(Event& event) {
    // This copy both keeps the list alive if the member is reset and raises the count that makes
    // changes go to a new list.
    const std::shared_ptr<const Subscriptions> subscriptions = _subscriptions;
    if (!subscriptions)
        return;
    event.currentTarget = this;
    for (const auto& subscription : *subscriptions)
        if (subscription->type == event.type)
            subscription->owner.run(subscription->listener, event);
}

} // namespace scurrabel
