/*
 * Runs a form transition as three framework events, which the default `engine` sends in one call,
 * so it ends before returning.
 */
#include "framework/gate/abstract_gate.h"

#include "framework/framework.h"

namespace scurrabel {

void ZelkinGameFrameworkAbstractGate::engine() {
    start();
    close();
    finish();
}

void ZelkinGameFrameworkAbstractGate::start() {
    framework().dispatchEventWith(ZelkinGameFrameworkEvent::GATE_START);
}

void ZelkinGameFrameworkAbstractGate::close() {
    framework().dispatchEventWith(ZelkinGameFrameworkEvent::GATE_CLOSE);
}

void ZelkinGameFrameworkAbstractGate::finish() {
    if (disposed())
        return;
    // Removal may drop the last other reference; this one keeps the gate alive until return.
    const auto hold = share(*this);
    removeFromParent(true);
    framework().dispatchEventWith(ZelkinGameFrameworkEvent::GATE_FINISH);
}

} // namespace scurrabel
