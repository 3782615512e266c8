#pragma once

#include "runtime/event_dispatcher.h"
#include "runtime/program.h"

namespace scurrabel {

class RatePromptService;

/// The prompt to rate the game. It is armed from the third start on; an answer winds the count of starts back.
class ZelkinRateBoxModule2 : public EventDispatcher {
public:
    static ZelkinRateBoxModule2& instance() { return Program::singleton<ZelkinRateBoxModule2>(); }

    /// Counts this start.
    void ini();
    /// Opens the prompt if it is armed, or in any case when `hard`.
    void rate(bool hard = false);

    bool available() const { return _available; }
    bool inited() const { return _service != nullptr; }

private:
    friend class Program;
    ZelkinRateBoxModule2() = default;

    void arm();
    void setOpened(double opened);

    RatePromptService* _service = nullptr;
    bool _available = false;
    double _opened = 0;
};

} // namespace scurrabel
