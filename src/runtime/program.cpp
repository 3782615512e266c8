/*
 * Keeps the one running program and the list of its singletons, to which `create` appends and
 * which the destructor walks from the back.
 */
#include "runtime/program.h"

#include "runtime/runtime.h"

#include <stdexcept>
#include <utility>

namespace scurrabel {
namespace {

Program* running = nullptr;

Program& runningProgram() {
    if (!running)
        throw std::logic_error("No program is running");
    return *running;
}

} // namespace

Program::Program(Host& host) : _host(host) {
    if (running)
        throw std::logic_error("A program is running already");
    // Set before `runtime()`, whose construction asks for the host.
    running = this;
    // Made first, so that it ends last.
    runtime();
}

Program::~Program() {
    _ending = true;
    // The slot is nulled before its object is destroyed, so `existing` already gives null to code
    // that the destructor runs.
    for (auto made = _singletons.rbegin(); made != _singletons.rend(); ++made)
        (*made)->destroy(std::exchange((*made)->object, nullptr));
    running = nullptr;
}

Host& Program::host() {
    return runningProgram()._host;
}

void Program::create(Slot& slot, void* (*construct)(), void (*destroy)(void*)) {
    Program& program = runningProgram();
    if (slot.underConstruction || program._ending)
        throw std::logic_error("A singleton was asked for during its own construction or after its end");
    slot.underConstruction = true;
    try {
        slot = {construct(), destroy, false};
    } catch (...) {
        slot.underConstruction = false;
        throw;
    }
    // Listed only once built, so a singleton that its constructor asked for first stands earlier
    // and outlives it.
    program._singletons.push_back(&slot);
}

} // namespace scurrabel
