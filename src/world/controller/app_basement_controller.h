#pragma once

#include "display/input_events.h"
#include "world/controller/app_value.h"

namespace scurrabel {

class AppBasementModel;

/// Asks for a mode when its button is touched or its key is pressed.
class AppBasementController : public IController {
public:
    explicit AppBasementController(std::shared_ptr<AppBasementModel> model) : _model(std::move(model)) {}

    void onTouchHandlerIntefrace(const TouchEvent& event, const Sprite& container);
    void onKeyDownHandler(const KeyboardEvent& event);

private:
    std::shared_ptr<AppBasementModel> _model;
};

} // namespace scurrabel
