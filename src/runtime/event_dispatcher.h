#pragma once

#include "runtime/owner.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace scurrabel {

class EventDispatcher;

struct Event {
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// Its data is the time since the previous frame in seconds, a `double`.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";

    explicit Event(std::string_view type, bool bubbles = false, std::any data = {})
        : type(type), bubbles(bubbles), data(std::move(data)) {}
    virtual ~Event() = default;

    /// The data, which must be a `T`.
    template <class T>
    const T& dataAs() const {
        return std::any_cast<const T&>(data);
    }

    std::string_view type;
    bool bubbles;
    std::any data;
    /// Where the event was announced, and whose listeners hear it now.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
};

enum class ListenerId : std::uint64_t { None = 0 };

/// Calls listeners at once, in the order of subscription. A delivery reaches exactly those that were subscribed when
/// it began and whose owner is still there; an event announced inside a listener is delivered nested.
class EventDispatcher : public Owner {
public:
    /// The listener takes no argument, or the event as a `const E&`:
    ///
    ///     button.addEventListener(Event::TRIGGERED, *this, [this] { close(); });
    ///     layer.addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) { ... });
    template <class E = Event, class Listener>
    ListenerId addEventListener(std::string_view type, const Owner& owner, Listener listener) {
        return subscribe(type, owner, [listener = std::move(listener)]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::is_invocable_v<Listener&>)
                listener();
            else
                listener(dynamic_cast<const E&>(event));
        });
    }

    /// Removes every listener of that type that the owner has here.
    void removeEventListener(std::string_view type, const Owner& owner);
    void removeEventListener(ListenerId id);
    /// Removes the owner's listeners of every type.
    void removeEventListeners(const Owner& owner);
    void removeEventListeners() { _subscriptions.reset(); }
    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    /// The next dispatcher on a bubbling event's way.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Subscription;
    using Subscriptions = std::vector<std::shared_ptr<const Subscription>>;

    ListenerId subscribe(std::string_view type, const Owner& owner, std::function<void(const Event&)> listener);
    template <class Test>
    void unsubscribeIf(const Test& test);
    Subscriptions& subscriptionsToChange();
    void deliver(Event& event);

    // Shared with the deliveries under way, and copied before a change while there is one.
    std::shared_ptr<Subscriptions> _subscriptions;
    std::uint64_t _lastId = 0;
};

} // namespace scurrabel
