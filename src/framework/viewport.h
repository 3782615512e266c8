#pragma once

#include "runtime/geometry.h"

#include <optional>
#include <string>

namespace scurrabel {

/// The part of the addons that fits the design area onto the screen.
class Viewport {
public:
    /// The whole design area shows, with bars.
    static constexpr std::string_view SCALE_SHOW_ALL = "all";
    /// The screen is covered and the design area is cropped.
    static constexpr std::string_view SCALE_NO_BORDER = "no_border";

    /// The design area. It must be set before the framework starts.
    Rect resolution{0, 0, 1024, 768};

    bool landscape() const { return _landscape; }
    bool portrait() const { return !_landscape; }

    /// Where the design area lies on a screen of that size, in whole pixels.
    Rect transformViewPort(double width, double height) const;
    Rect viewPortFillScreen() const;
    Rect viewPortStage() const;
    /// Makes the native stage's coordinates those of the screen.
    static void pinNativeStage();
    /// Fits the GPU display list to the screen.
    void updateViewPort() const;

    /// The visible edges of the screen in design coordinates; never outside the design area.
    double top() const;
    double bottom() const { return resolution.height - top(); }
    double left() const;
    double right() const { return resolution.width - left(); }

    bool iPad();
    /// The nominal size of a tablet or a phone.
    Rect viewPort();

protected:
    /// The viewport for the full screen on the device runtime, and for the native stage elsewhere.
    Rect fittedViewPort() const;

    bool _landscape = false;
    bool _noBorder = false;

private:
    Rect orientedViewPort(double oneSide, double otherSide) const;

    std::optional<bool> _bPad;
};

} // namespace scurrabel
