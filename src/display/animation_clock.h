#pragma once

#include "runtime/live_list.h"
#include "runtime/owner.h"

namespace scurrabel {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// Hands the passing time to clips and particle systems. One that is disposed leaves the clock by itself.
class AnimationClock {
public:
    template <class T>
    void add(T& object) {
        add(object, object);
    }
    void remove(const Animatable& object);
    bool contains(const Animatable& object) const { return find(object) != nullptr; }
    void advanceTime(double seconds);

private:
    struct Entry {
        Animatable* object;
        OwnerRef owner;
    };

    void add(Animatable& object, const Owner& owner);
    std::shared_ptr<Entry> find(const Animatable& object) const;

    LiveList<std::shared_ptr<Entry>> _entries;
};

} // namespace scurrabel
