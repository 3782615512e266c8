/*
 * Works through a queue of depositary classes one at a time and sorts what it makes into lists by
 * kind. `add` fills the queue and schedules `loadNext`, which makes one depositary, passes it to
 * `keep`, and runs again at once or on that depositary's COMPLETE event. A state in the local
 * store outlives the program and tells a later start whether the first loading reached its end.
 */
#include "framework/depositary/depositary_manager.h"

#include "framework/addons.h"
#include "framework/depositary/atlas_depositary.h"
#include "framework/depositary/media_depositary.h"
#include "framework/depositary/particle_depositary.h"
#include "framework/events.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

using Manager = ZelkinGameFrameworkDepositaryManager;

/// What became of the very first loading on this device. Only `UnderWay` ever changes.
enum class FirstLoading { UnderWay = 0, Interrupted = 1, Finished = 2 };
constexpr std::string_view crashKey = "_crash";

bool firstLoadingIs(FirstLoading state) {
    return addons().getLocalStore(crashKey) == static_cast<int>(state);
}

void setFirstLoading(FirstLoading state) {
    addons().setLocalStore(crashKey, static_cast<int>(state));
}

template <class Kind>
bool keepIfOfKind(std::vector<std::shared_ptr<Kind>>& list, const std::shared_ptr<Depositary>& depositary) {
    const auto ofKind = std::dynamic_pointer_cast<Kind>(depositary);
    if (ofKind)
        list.push_back(ofKind);
    return ofKind != nullptr;
}

} // namespace

// A stored 0 was left by a run that did not empty its queue, so it becomes 1; no stored value
// becomes 0; 1 and 2 stay.
Manager::ZelkinGameFrameworkDepositaryManager() {
    if (firstLoadingIs(FirstLoading::UnderWay))
        setFirstLoading(FirstLoading::Interrupted);
    else if (addons().getLocalStore(crashKey).is_null())
        setFirstLoading(FirstLoading::UnderWay);
}

bool Manager::isCrashed() {
    return firstLoadingIs(FirstLoading::Interrupted);
}

void Manager::add(DepositaryClass depositaryClass) {
    logSystem("ADD ", depositaryClass.name);
    _queue.push_back(std::move(depositaryClass));
    _amount = _queue.size();
    // Only the first `add` schedules the loading; later ones just lengthen the queue.
    if (!std::exchange(_loading, true))
        addons().delay(*this, 1, [this] { loadNext(); });
}

void Manager::loadNext() {
    // Three classes queued together give 0, 1/3, 2/3 and 1. `_amount` is at least 1 here, since
    // `add` starts the loading.
    const auto loaded = static_cast<double>(_amount - _queue.size());
    dispatchEventWith(DEPOSITARY_PROGRESS, false, DepositaryProgress{loaded / static_cast<double>(_amount)});
    if (_queue.empty()) {
        // Cleared before the events, so that a listener which calls `add` on DEPOSITARY_READY
        // starts a new loading.
        _loading = false;
        if (firstLoadingIs(FirstLoading::UnderWay))
            setFirstLoading(FirstLoading::Finished);
        dispatchEventWith(DEPOSITARY_READY);
        return;
    }

    const DepositaryClass next = std::move(_queue.front());
    _queue.pop_front();
    std::shared_ptr<Depositary> depositary;
    try {
        depositary = next.create();
    } catch (const std::runtime_error& error) {
        runtime().host().fail(concat("The game cannot start: '", next.name, "' cannot be loaded. ", error.what()));
        return;
    }
    logSystem("Pregress Depositary:", next.name, _queue.size());
    // One that completed in its constructor has already sent its event, so waiting for it would
    // stall the queue.
    if (!keep(depositary) || depositary->completed()) {
        loadNext();
        return;
    }
    // The list filled by `keep` owns the depositary from here on, as the local pointer ends with
    // this call.
    depositary->addEventListener(Event::COMPLETE, *this, [this](const Event& event) {
        event.target->removeEventListeners(*this);
        loadNext();
    });
}

bool Manager::keep(const std::shared_ptr<Depositary>& depositary) {
    if (keepIfOfKind(_atlases, depositary)) {
        logSystem(depositary->name());
        return true;
    }
    return keepIfOfKind(_media, depositary) || keepIfOfKind(_particles, depositary);
}

} // namespace scurrabel
