/*
 * Works out where the design area lies on the screen and which part of it can be seen.
 * updateViewPort() stores the fitted rectangle in the Glimmet, and top() and left() read it back
 * from there, so the edges reflect the last update. The orientation and border flags steer the
 * fitting.
 */
#include "framework/viewport.h"

#include "display/glimmet.h"
#include "display/native_stage.h"
#include "framework/platform_tests.h"
#include "framework/trace_module.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace scurrabel {
namespace {

/// The short sides of tablets' screens.
constexpr int tabletSide = 768;
constexpr int fineTabletSide = 1536;

/// Upright.
constexpr Point nominalTablet{384, 512};
constexpr Point nominalPhone{320, 480};

/// How much of the design's extent lies off the screen at each end, where the viewport begins before the screen does.
double croppedMargin(double viewStart, double viewExtent, double designExtent) {
    // Turns the hidden pixels into design units. A viewport that starts at -120 and is 960 high,
    // for a design of 768, hides 120 * 768 / 960 = 96 units at the top. A viewport that starts on
    // the screen hides nothing.
    return viewStart < 0 ? -viewStart * designExtent / viewExtent : 0;
}

} // namespace

Rect Viewport::transformViewPort(double width, double height) const {
    const double across = resolution.width / width;
    const double down = resolution.height / height;
    // Design units per pixel, of which the larger value gives the smaller picture. For a design of
    // 1024 by 768 on 1280 by 720 the values are 0.8 and about 1.067. Showing all takes 1.067,
    // which gives 960 by 720 at 160, 0. Without borders 0.8 gives 1280 by 960 at 0, -120.
    const double shrink = _noBorder ? std::min(across, down) : std::max(across, down);
    const Point size{resolution.width / shrink, resolution.height / shrink};
    return {roundHalfUp((width - size.x) / 2), roundHalfUp((height - size.y) / 2), roundHalfUp(size.x),
            roundHalfUp(size.y)};
}

Rect Viewport::orientedViewPort(double oneSide, double otherSide) const {
    // The sides are sorted, so it does not matter which way round they are reported: 768 by 1024
    // is fitted as 1024 by 768 in landscape.
    const double shortSide = std::min(oneSide, otherSide);
    const double longSide = std::max(oneSide, otherSide);
    return _landscape ? transformViewPort(longSide, shortSide) : transformViewPort(shortSide, longSide);
}

Rect Viewport::viewPortFillScreen() const {
    return orientedViewPort(runtime().device().screenWidth, runtime().device().screenHeight);
}

Rect Viewport::viewPortStage() const {
    return orientedViewPort(nativeStage().stageWidth, nativeStage().stageHeight);
}

Rect Viewport::fittedViewPort() const {
    return PlatformTests::isDeviceRuntime() ? viewPortFillScreen() : viewPortStage();
}

void Viewport::pinNativeStage() {
    nativeStage().scaleMode = NativeStage::ScaleMode::NoScale;
    nativeStage().align = NativeStage::Align::TopLeft;
}

void Viewport::updateViewPort() const {
    Glimmet* glimmet = nativeStage().glimmet.get();
    if (!glimmet)
        return;
    // The stage is measured in design units and the viewport below in pixels, and the ratio of the
    // two scales the display list.
    glimmet->stage().stageWidth = resolution.width;
    glimmet->stage().stageHeight = resolution.height;
    // Has to precede the fitting, which may read the native stage's size.
    pinNativeStage();
    glimmet->viewPort = fittedViewPort();
}

double Viewport::top() const {
    const Glimmet* glimmet = nativeStage().glimmet.get();
    return glimmet ? croppedMargin(glimmet->viewPort.y, glimmet->viewPort.height, resolution.height) : 0;
}

double Viewport::left() const {
    const Glimmet* glimmet = nativeStage().glimmet.get();
    return glimmet ? croppedMargin(glimmet->viewPort.x, glimmet->viewPort.width, resolution.width) : 0;
}

bool Viewport::iPad() {
    // Worked out on the first call and kept, so the two log lines are written once as well.
    if (!_bPad) {
        const DeviceInfo& device = runtime().device();
        const int shortSide = std::min(device.screenWidth, device.screenHeight);
        // Only exact matches count: 1536 by 2048 is a tablet, 800 by 1280 is not.
        _bPad = shortSide == tabletSide || shortSide == fineTabletSide;
        logSystem("fullScreen", device.screenHeight, device.screenWidth);
        logSystem("stage", nativeStage().stageHeight, nativeStage().stageWidth);
    }
    return *_bPad;
}

Rect Viewport::viewPort() {
    const Point size = iPad() ? nominalTablet : nominalPhone;
    // The nominal sizes are upright, so landscape swaps them: 384 by 512 becomes 512 by 384.
    return _landscape ? Rect{0, 0, size.y, size.x} : Rect{0, 0, size.x, size.y};
}

} // namespace scurrabel
