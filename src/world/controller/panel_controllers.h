/*
 * Declares the popup and menu controllers behind one interface for button presses. Each shares
 * ownership of its model, which therefore lives at least as long as the controller.
 */
#pragma once

#include "world/model/panel_models.h"

#include <memory>

namespace scurrabel {

/// Turns the presses on a popup or a menu into calls of its model.
class PanelController : public IController {
public:
    virtual void onTriggered(std::string_view buttonName, std::string_view panelId) = 0;
};

class PopUpController : public PanelController {
public:
    explicit PopUpController(std::shared_ptr<PopUpModel> model) : _model(std::move(model)) {}

    void onTriggered(std::string_view buttonName, std::string_view panelId) override;

private:
    std::shared_ptr<PopUpModel> _model;
};

class MenuController : public PanelController {
public:
    explicit MenuController(std::shared_ptr<MenuModel> model) : _model(std::move(model)) {}

    // The menu ignores `panelId`, as none of its model's calls takes one.
    void onTriggered(std::string_view buttonName, std::string_view panelId) override;

private:
    std::shared_ptr<MenuModel> _model;
};

} // namespace scurrabel
