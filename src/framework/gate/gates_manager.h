#pragma once

#include "framework/classes.h"
#include "runtime/program.h"

namespace scurrabel {

class Sprite;

/// Runs one gate at a time.
class ZelkinGameFrameworkGatesManager : public Owner {
public:
    static ZelkinGameFrameworkGatesManager& instance() { return Program::singleton<ZelkinGameFrameworkGatesManager>(); }

    /// It takes the name over from an earlier class.
    void add(GateClass gateClass) { _arrGates.push_back(std::move(gateClass)); }
    /// Whether a gate runs.
    bool active() const { return _bActive; }
    /// A name that no class has gives the default gate, which has finished on return.
    void start(std::string_view name = {});

    std::shared_ptr<Sprite> gateContainer;

private:
    friend class Program;
    ZelkinGameFrameworkGatesManager();

    void run(const GateClass& gateClass);
    void runDefault();

    bool _bActive = false;
    std::vector<GateClass> _arrGates;
};

} // namespace scurrabel
