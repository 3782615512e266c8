#pragma once

#include <memory>
#include <utility>

namespace scurrabel {

/// Something in whose name listeners, delays, tweens and loads run. They do nothing once it has retired or is gone.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { retire(); }

    /// Ends, for good, everything that runs in this object's name.
    void retire() {
        _retired = true;
        if (_link)
            *_link = nullptr;
    }
    bool retired() const { return _retired; }

private:
    template <class>
    friend class Ref;

    bool _retired = false;
    mutable std::shared_ptr<const Owner*> _link;
};

/// A back reference that goes null when its target retires, where a pointer would dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        const Owner* owner = target;
        if (!owner || owner->_retired)
            return;
        if (!owner->_link)
            owner->_link = std::make_shared<const Owner*>(owner);
        _link = owner->_link;
    }

    T* get() const { return _link && *_link ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Calls `action` if the target is still there, and keeps a shared target in memory until the call returns.
    template <class Action, class... Arguments>
    void run(const Action& action, Arguments&&... arguments) const {
        if (!get())
            return;
        const auto hold = (*_link)->weak_from_this().lock();
        action(std::forward<Arguments>(arguments)...);
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const Owner*> _link;
};

using OwnerRef = Ref<const Owner>;

/// Makes an object that is owned by `shared_ptr`, as every display object must be.
template <class T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// A further share in an object from `make`; not to be had inside its constructor or destructor.
template <class T>
std::shared_ptr<T> share(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

} // namespace scurrabel
