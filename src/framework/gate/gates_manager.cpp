/*
 * Puts a gate on `gateContainer`, which must be set before the first `start`, and runs its
 * `engine`. `_bActive` goes up in `start` and comes down only when GATE_FINISH arrives, so a gate
 * that never finishes blocks later ones. An unknown name or an exception leads to the default
 * gate.
 */
#include "framework/gate/gates_manager.h"

#include "framework/framework.h"
#include "framework/gate/abstract_gate.h"

namespace scurrabel {

ZelkinGameFrameworkGatesManager::ZelkinGameFrameworkGatesManager() {
    framework().addEventListener(ZelkinGameFrameworkEvent::GATE_FINISH, *this, [this] { _bActive = false; });
}

void ZelkinGameFrameworkGatesManager::start(std::string_view name) {
    // The flag is set before gate code runs, so a `start` from a GATE_CLOSE listener is refused.
    if (std::exchange(_bActive, true)) {
        framework().log("Warning start() gate. Can't start new gate becouse current gate is not finished");
    } else if (const GateClass* gateClass = findClass(_arrGates, name)) {
        run(*gateClass);
    } else {
        runDefault();
        framework().log(concat("Error create gate. Gate '", name, "' is not exist. Turn On Default Gate"));
    }
}

void ZelkinGameFrameworkGatesManager::run(const GateClass& gateClass) {
    std::shared_ptr<ZelkinGameFrameworkAbstractGate> gate;
    try {
        gate = gateContainer->addChild(gateClass.create());
        gate->engine();
    } catch (const std::exception& error) {
        // Null here means that creating or adding the gate threw.
        if (gate)
            gate->removeFromParent(true);
        runDefault();
        framework().log(concat("Error create gate. Gate class '", gateClass.name,
                               "' is not extended form ZelkinGameFrameworkAbstractGate. Turn On Default Gate"),
                        error.what());
    }
}

void ZelkinGameFrameworkGatesManager::runDefault() {
    gateContainer->addChild(make<ZelkinGameFrameworkAbstractGate>())->engine();
}

} // namespace scurrabel
