#pragma once

#include "runtime/symbols/svg_values.h"

#include <string>
#include <vector>

namespace scurrabel {

/// An `<animate>` or `<animateTransform>`: the text of one attribute over a time that runs from 0 to 1.
class SvgAnimation {
public:
    SvgAnimation(const SvgAttributes& attributes, bool isTransform);

    const std::string& attribute() const { return _attribute; }
    const std::vector<std::string>& values() const { return _values; }
    void apply(SvgAttributes& attributes, double time) const;

private:
    void readTiming(const SvgAttributes& attributes);
    std::string valueAt(double time) const;

    std::string _attribute;
    std::vector<std::string> _values;
    std::vector<double> _keyTimes;
    /// Four numbers for each step between two values; empty for even speed.
    std::vector<double> _keySplines;
    bool _discrete = false;
    bool _additive = false;
};

} // namespace scurrabel
