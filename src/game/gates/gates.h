#pragma once

#include "display/image.h"
#include "framework/gate/abstract_gate.h"

namespace scurrabel {

/// A panel drops over the screen and then falls away.
class GameGate : public ZelkinGameFrameworkAbstractGate {
public:
    static constexpr std::string_view NAME = "gate";
    void engine() override;

private:
    void uncover();

    std::shared_ptr<Image> _spGate1;
};

/// Two doors close from the sides and open again.
class GameGateBlinds : public ZelkinGameFrameworkAbstractGate {
public:
    static constexpr std::string_view NAME = "gate2";
    void engine() override;

private:
    void uncover();

    /// The left door and the right one; each has its pivot on the edge that meets the other.
    std::shared_ptr<Image> _spGate1;
    std::shared_ptr<Image> _spGate2;
    double _doorWidth = 0;
};

} // namespace scurrabel
