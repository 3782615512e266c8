#pragma once

#include "display/sprite.h"

namespace scurrabel {

/// The transition between two full-screen forms; by itself, one that takes no time. A gate class has a `NAME` and a
/// constructor without arguments, and overrides `engine`.
class ZelkinGameFrameworkAbstractGate : public Sprite {
public:
    /// The gate layer; null once the gate has finished.
    Sprite* formContainer() const { return parent(); }

    /// Runs once the gate is on its layer. It calls `close` once when the screen is covered, begins to uncover it only
    /// after that call, and calls `finish` once at the end. If it throws, the default gate runs instead.
    virtual void engine();
    virtual void start();
    /// The forms are swapped inside this call.
    virtual void close();
    /// Takes the gate away and disposes it.
    virtual void finish();
};

} // namespace scurrabel
