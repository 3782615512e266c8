#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace scurrabel {

/// A list of pointers, raw or shared, that may change while it is walked, also by nested walks. A walk reaches what
/// is appended meanwhile, passes over what is removed before its turn, and meets everything else exactly once.
///
///     for (const auto& view : views.walk())
///         view->handleNotification(notification);
template <class Pointer>
class LiveList {
public:
    class Walk;

    LiveList() = default;
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;

    std::size_t size() const { return _items.size() - _gaps; }
    bool empty() const { return size() == 0; }

    void add(Pointer item) { _items.push_back(std::move(item)); }

    /// The first item that passes the test, or null. The test must leave the list alone.
    template <class Test>
    Pointer findIf(const Test& test) const {
        const auto found = std::find_if(_items.begin(), _items.end(), [&](const Pointer& p) { return p && test(*p); });
        return found == _items.end() ? Pointer{} : *found;
    }

    template <class T>
    bool contains(const T& item) const {
        return std::any_of(_items.begin(), _items.end(), [&](const Pointer& p) { return p && &*p == &item; });
    }

    /// Whether the item was there.
    template <class T>
    bool remove(const T& item) {
        for (Pointer& slot : _items) {
            if (!slot || &*slot != &item)
                continue;
            [[maybe_unused]] const Pointer removed = std::exchange(slot, Pointer{});
            ++_gaps;
            closeGaps();
            return true;
        }
        return false;
    }

    void clear() {
        const auto removed = std::exchange(_items, std::vector<Pointer>(_walks > 0 ? _items.size() : 0));
        _gaps = _items.size();
    }

    /// From the first item to the last. The loop holds a copy of the pointer that it is at.
    Walk walk() const { return Walk(*this, false); }
    /// From the last item to the first; what is appended meanwhile is not reached.
    Walk walkBackwards() const { return Walk(*this, true); }

private:
    void closeGaps() const {
        if (_walks > 0 || _gaps == 0)
            return;
        std::erase(_items, Pointer{});
        _gaps = 0;
    }

    // A removal during a walk leaves a null, so that no position shifts until the last walk has ended.
    mutable std::vector<Pointer> _items;
    mutable std::size_t _gaps = 0;
    mutable int _walks = 0;
};

template <class Pointer>
class LiveList<Pointer>::Walk {
public:
    struct End {};

    struct Iterator {
        const std::vector<Pointer>* items;
        std::ptrdiff_t index;
        std::ptrdiff_t step;

        Pointer operator*() const { return (*items)[index]; }
        bool operator==(End) const { return index < 0 || index >= std::ssize(*items); }
        Iterator& operator++() {
            do
                index += step;
            while (*this != End{} && !(*items)[index]);
            return *this;
        }
    };

    Walk(const LiveList& list, bool backwards) : _list(list), _backwards(backwards) { ++_list._walks; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
        --_list._walks;
        _list.closeGaps();
    }

    Iterator begin() const {
        return ++Iterator{&_list._items, _backwards ? std::ssize(_list._items) : -1, _backwards ? -1 : 1};
    }
    End end() const { return {}; }

private:
    const LiveList& _list;
    bool _backwards;
};

} // namespace scurrabel
