/*
 * Writes trace lines to the host's log and to an overlay that can be opened and closed on the
 * screen. `iniLogArea` must have created the text field before `show` is called. Neither `write`
 * nor `show` looks at the enabled categories, so callers ask `isEnabled` themselves.
 */
#include "framework/trace_module.h"

#include "display/glimmet.h"
#include "display/quad.h"
#include "display/text_field.h"
#include "framework/addons.h"
#include "runtime/host.h"

#include <algorithm>

namespace scurrabel {
namespace {

constexpr double textIndent = 20;
/// The size of the corner of the closed overlay that still takes taps.
constexpr double handleSize = 10;

} // namespace

void ZelkinTraceModule::disableCategory(std::string_view category) {
    // A category that isn't listed is ignored.
    if (const auto found = std::find(_arr.begin(), _arr.end(), category); found != _arr.end())
        _arr.erase(found);
}

bool ZelkinTraceModule::isEnabled(std::string_view category) const {
    return std::find(_arr.begin(), _arr.end(), category) != _arr.end();
}

void ZelkinTraceModule::write(const std::string& line) {
    Program::host().log(line);
}

void ZelkinTraceModule::show(const std::string& line) {
    _txt->setText(concat(_txt->text(), line, "\n"));
}

void ZelkinTraceModule::iniLogArea() {
    Glimmet* glimmet = addons().glimmet();
    // Without a Glimmet instance nothing is created, and a later call can try again; once the text
    // exists, further calls do nothing.
    if (!glimmet || _txt)
        return;
    const double width = addons().right() - addons().left();
    const double height = addons().bottom() - addons().top();
    // Added before the text, which is therefore drawn on top of it.
    _qb = glimmet->stage().addChild(make<Quad>(width, height, 0x000000));
    _txt = glimmet->stage().addChild(make<TextField>(width - textIndent, height, "log", TextStyle{.color = 0xFFFFFF}));
    _qb->addEventListener<TouchEvent>(TouchEvent::TOUCH, *this, [this](const TouchEvent& event) {
        const Touch* touch = event.getTouch(*_qb, TouchPhase::Ended);
        if (touch && touch->location.y < addons().top() + handleSize)
            toggle();
    });
    toggle();
}

void ZelkinTraceModule::toggle() {
    _open = !_open;
    // With a visible area from 0 to 320, the open text stands at 20 and the closed one at 330, out
    // of sight. The closed quad stands at 310, transparent, with its last 10 units left to tap.
    _txt->x = _open ? addons().left() + textIndent : addons().right() + handleSize;
    _qb->x = _open ? addons().left() : addons().right() - handleSize;
    _qb->alpha = _open ? 0.5 : 0;
}

} // namespace scurrabel
