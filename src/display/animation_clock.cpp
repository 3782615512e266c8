/*
 * Pairs each object with a reference to its owner and passes elapsed time to the object through
 * that owner.
 */
#include "display/animation_clock.h"

namespace scurrabel {

std::shared_ptr<AnimationClock::Entry> AnimationClock::find(const Animatable& object) const {
    // An entry whose owner has gone doesn't count, so a new object at a reused address can still
    // be added.
    return _entries.findIf([&](const Entry& entry) { return entry.object == &object && entry.owner; });
}

void AnimationClock::add(Animatable& object, const Owner& owner) {
    if (!contains(object))
        _entries.add(std::make_shared<Entry>(Entry{&object, &owner}));
}

void AnimationClock::remove(const Animatable& object) {
    if (const auto entry = find(object))
        _entries.remove(*entry);
}

void AnimationClock::advanceTime(double seconds) {
    for (const auto& entry : _entries.walk()) {
        entry->owner.run([&] { entry->object->advanceTime(seconds); });
        if (!entry->owner)
            _entries.remove(*entry);
    }
}

} // namespace scurrabel
