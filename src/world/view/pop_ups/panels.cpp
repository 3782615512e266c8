/*
 * Provides the panels, meaning popups and menus, and passes their button presses on. A press
 * reaches the panel as a `TRIGGERED` event, and `onTriggered` hands the button's name and the
 * panel's id to the controller.
 */
#include "world/view/pop_ups/panels.h"

#include "runtime/runtime.h"
#include "world/controller/panel_controllers.h"
#include "world/utils/game_utils.h"
#include "world/utils/imports.h"
#include "world/view/ui/button_game.h"

namespace scurrabel {

namespace {

class PopUpChooseMode : public PopUp {
public:
    using PopUp::PopUp;

    void createComposite() override {
        // The base call builds the children, so the buttons can be looked up only after it.
        PopUp::createComposite();
        label(GameIDs::BUTTON_COMPANY, "Company");
        label(GameIDs::BUTTON_SURVIVE, "Survive");
    }

private:
    void label(std::string_view buttonId, std::string text) {
        // A button that is absent or of another type is skipped without an error.
        if (auto* button = dynamic_cast<ButtonGame*>(getChildById(buttonId)))
            button->setText(std::move(text));
    }
};

class PopUpBackGround : public ComponentView {
public:
    // A popup shows its children without creating them, so a background that is to be seen has to create itself.
    explicit PopUpBackGround(ViewSetup setup) : ComponentView(std::move(setup)) { createAfterAddedToStage = true; }

    // The first argument is ignored, as the background always goes on the stage. Moving it to the
    // back comes last, once it has been added.
    void create(bool, Sprite* ownContainer) override {
        createAfterAddedToStage = false;
        ComponentView::create(true, ownContainer);
        GameUtils::bringToBack(*this);
    }
};

} // namespace

Panel::Panel(ViewSetup setup) : CompositeView(std::move(setup)) {
    setContType(Layer::Interface);
    // Without a model, `id` and `params` keep their earlier values.
    if (const auto model = modelAs<PanelModel>()) {
        id = model->classId;
        params = model->params;
    }
    addEventListener(Event::TRIGGERED, *this, [this](const Event& event) { onTriggered(event); });
}

// An event from anything but a button is dropped, and so is a press while no `PanelController` is
// set.
void Panel::onTriggered(const Event& event) {
    const auto* button = dynamic_cast<const Button*>(event.target);
    const auto controller = std::dynamic_pointer_cast<PanelController>(aController);
    if (!button || !controller)
        return;
    trace("Pressed", button->name);
    controller->onTriggered(button->name, id);
}

void importPopUps(Imports& imports) {
    imports.add<PopUp>(ViewFamily::PopUps, {"PopUpHelp", "PopUpFail", "PopUpWin"});
    imports.add<PopUpChooseMode>(ViewFamily::PopUps, {"PopUpChooseMode"});
    // Registered under `BackGrounds`, not `PopUps`, although only the popups' names appear in it.
    imports.add<PopUpBackGround>(ViewFamily::BackGrounds, {"PopUpDefaultBackGround", "PopUpHelpBackGround"});
    imports.add<Menu>(ViewFamily::Menus, {"MenuGame"});
}

} // namespace scurrabel
